// Artwork tinted from the theme follows a colour-theme change, and stops listening when hidden.
#include <gtest/gtest.h>

#include "app/ThemeTint.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"

namespace tilefall {
namespace {

// Expected colours are btnMenuColor with red, green and blue multiplied by 0.5 and alpha kept at
// 1, so {1, 0.8, 0.2, 1} becomes {0.5, 0.4, 0.1, 1}.
TEST(ThemeTint, FollowsTheThemeWhileActive) {
    // Declared before the engine, so that the colours and the event are destroyed after the tint
    // that uses them.
    UIColor colors;
    GameEvent changed;
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().GetActiveScene();
    engine::GameObject* face = scene.CreateObject("Face");
    auto* image = face->AddComponent<engine::Image>();
    colors.btnMenuColor = {0.f, 0.5f, 0.5f, 1.f};
    ThemeTint::Add(*face, &UIColor::btnMenuColor, 0.5f)->Follow(colors, changed);
    EXPECT_EQ(image->color(), (engine::Color{0.f, 0.25f, 0.25f, 1.f})) << "tinted when it becomes active";

    colors.btnMenuColor = {1.f, 0.8f, 0.2f, 1.f};
    changed.Raise();
    EXPECT_EQ(image->color(), (engine::Color{0.5f, 0.4f, 0.1f, 1.f}));

    face->SetActive(false);
    colors.btnMenuColor = {0.2f, 0.2f, 0.2f, 1.f};
    changed.Raise();
    EXPECT_EQ(image->color(), (engine::Color{0.5f, 0.4f, 0.1f, 1.f})) << "a hidden tint does not listen";
    // No event is raised here: becoming active must by itself read the theme again, and 0.2 * 0.5
    // gives 0.1.
    face->SetActive(true);
    EXPECT_EQ(image->color(), (engine::Color{0.1f, 0.1f, 0.1f, 1.f})) << "and catches up when shown";
}

}  // namespace
}  // namespace tilefall
