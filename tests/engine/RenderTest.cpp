/*
 * Covers what the engine hands to its outputs: the order and colour of drawn items, whether a new
 * picture is needed, and the voices of the audio output. The drawing tests step an engine or
 * collect a draw list and then look at the result, with no real screen behind them. Renderer and
 * AudioOutput are reached through static calls, so their state is not tied to the engine a test
 * creates.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/AudioOutput.h"
#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/NullAudioOutput.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

class Render : public ::testing::Test {
  protected:
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().GetActiveScene();

    engine::GameObject* Item(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* o = scene.CreateObject(name, parent);
        o->AddComponent<engine::Image>();
        return o;
    }
    // Collects into a new list on each call, so a change to the tree or the sorting shows in the
    // next result.
    std::vector<std::string> Order() {
        engine::DrawList list;
        list.Collect(engine.scenes());
        std::vector<std::string> names;
        for (const auto& item : list.items()) names.push_back(item.graphic->gameObject().name);
        return names;
    }
};

TEST_F(Render, DrawOrderFollowsTheTreeAndSortingOverrides) {
    auto* a = Item("a");
    Item("a1", a);
    auto* b = Item("b");
    Item("hidden", b)->SetActive(false);
    auto* popup = Item("popup", a);
    auto* canvas = popup->AddComponent<engine::Canvas>();
    // A canvas that does not override sorting leaves its object in tree order: parent first, then
    // the children, then the next root.
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "a1", "popup", "b"}));
    canvas->SetOverrideSorting(true);
    // Order 5 lifts popup over b, which has no override, although popup is still a child of a.
    canvas->SetSortingOrder(5);
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "a1", "b", "popup"}));
    a->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    engine::DrawList list;
    list.Collect(engine.scenes());
    EXPECT_FLOAT_EQ(list.items().back().color.a, 0.5f);  // popup inherits its group's alpha
}

TEST_F(Render, IdleScreenNeedsNoRedrawButAnimationDoes) {
    auto* o = Item("o");
    auto* text = o->AddComponent<engine::Text>();
    engine.Step(0.02);
    // Acknowledges the first picture. Without this call the redraw request from building the scene
    // would still stand when the idle frames are checked.
    engine::Renderer::Presented();
    engine.StepFrames(3, 0.02);
    EXPECT_FALSE(engine::Renderer::NeedsRedraw());
    EXPECT_FALSE(engine.IsBusy());
    text->SetText("changed");
    EXPECT_TRUE(engine::Renderer::NeedsRedraw());
    engine::Renderer::Presented();

    auto clip = std::make_shared<engine::AnimationClip>();
    // The empty path addresses the animator's own object, which moves from x = 0 to x = 100 within
    // one second.
    clip->Position("", {{0.f, engine::Vec2{0, 0}}, {1.f, engine::Vec2{100, 0}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Move", clip);
    o->AddComponent<engine::Animator>()->SetController(controller);
    engine.Step(0.1);
    engine::Renderer::Presented();
    engine.Step(0.1);
    EXPECT_TRUE(engine::Renderer::NeedsRedraw());
    EXPECT_TRUE(engine.IsBusy());
    // Together with the two steps of 0.1 s above, this makes 1.2 s, past the end of the clip.
    engine.RunFor(1.0, 0.1);  // the clip ends and the screen settles
    engine::Renderer::Presented();
    engine.StepFrames(2, 0.1);
    EXPECT_FALSE(engine::Renderer::NeedsRedraw());
    EXPECT_FALSE(engine.IsBusy());
}

TEST(Audio, SourceDrivesTheOutput) {
    engine::Engine engine;
    auto output = std::make_shared<engine::NullAudioOutput>();
    engine::AudioOutput::Set(output);
    auto* o = engine.scenes().GetActiveScene().CreateObject("music");
    auto* source = o->AddComponent<engine::AudioSource>();
    source->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"theme", 0.f});
    source->SetLoop(true);
    source->SetVolume(0.8f);
    source->Play();
    source->SetMute(true);
    source->PlayOneShot({"tap", 0.f});  // muted: silent
    ASSERT_EQ(output->voices().size(), 1u);
    EXPECT_TRUE(source->isPlaying());
    // Muting silences the voice but does not stop it or forget its volume, so 0.8 returns once the
    // mute is lifted. The muted one-shot added no second voice.
    EXPECT_FLOAT_EQ(output->voices()[0].volume, 0.f);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(output->voices()[0].volume, 0.8f);
    o->SetActive(false);  // stops with its object
    EXPECT_FALSE(output->voices()[0].playing);
    engine::AudioOutput::Set(nullptr);
}

}  // namespace
