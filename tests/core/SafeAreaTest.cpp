/*
 * Sets up one safe panel and three full-size frames, then checks their upper right anchors after
 * one engine step. Two frames take over the panel's anchor, one through its own component and one
 * through a manager's list; the third is pushed outwards by the same margin to cancel it.
 */
#include <gtest/gtest.h>

#include "core/ApplySafeArea.h"
#include "core/IgnoreSafeArea.h"
#include "core/SafeAreaManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace tilefall {
namespace {

TEST(SafeAreaTest, FramesFollowOrCancelTheSafePanelsUpperRightAnchor) {
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().GetActiveScene();
    engine::GameObject* panel = scene.CreateObject("SafePanel");
    panel->rect().SetAnchors({0.f, 0.02f}, {0.98f, 0.95f});

    engine::GameObject* applied = scene.CreateObject("Applied");
    // Kept inactive while the component is added, so that safePanel is already set when the
    // component is first enabled.
    applied->SetActive(false);
    applied->rect().SetAnchors({0.f, 0.f}, {1.f, 1.f});
    applied->AddComponent<ApplySafeArea>()->safePanel = &panel->rect();

    engine::GameObject* listed = scene.CreateObject("Listed");
    listed->rect().SetAnchors({0.f, 0.f}, {1.f, 1.f});
    auto* manager = scene.CreateObject("Manager")->AddComponent<SafeAreaManager>();
    manager->safePanel = &panel->rect();
    manager->rects_list = {&listed->rect()};

    engine::GameObject* ignoring = scene.CreateObject("Ignoring");
    ignoring->SetActive(false);
    ignoring->rect().SetAnchors({0.f, 0.f}, {1.f, 1.f});
    ignoring->AddComponent<IgnoreSafeArea>()->safePanel = &panel->rect();

    applied->SetActive(true);
    ignoring->SetActive(true);
    engine.Step(1.0 / 60);
    EXPECT_EQ(applied->rect().anchorMax(), (engine::Vec2{0.98f, 0.95f}));
    EXPECT_EQ(listed->rect().anchorMax(), (engine::Vec2{0.98f, 0.95f}));
    // The panel stops 1 - 0.98 = 0.02 short of the right edge, so this frame reaches 1 + 0.02; for
    // y it is 1 + 0.05.
    EXPECT_FLOAT_EQ(ignoring->rect().anchorMax().x, 1.02f);
    EXPECT_FLOAT_EQ(ignoring->rect().anchorMax().y, 1.05f);
}

}  // namespace
}  // namespace tilefall
