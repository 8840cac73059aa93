/*
 * Checks how an animator switches between two states, drives tweens on an object and its child,
 * and fires timed hooks. The fixture builds one controller, which each test attaches to the root
 * before using it. Where time matters, the engine is stepped by hand in frames of 0.1 s, so a
 * result can be tied to a frame number. Hooks and state entries are written to one shared list,
 * which also shows their order.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace {

using Calls = std::vector<std::string>;

// Receives hooks as a component of the animated object.
class HookReceiver : public engine::Component, public engine::IAnimationHookReceiver {
  public:
    explicit HookReceiver(Calls& calls) : calls_(calls) {}
    void OnAnimationHook(std::string_view hook) override {
        // The frame number is part of the entry, so a hook that fires a frame early or late fails
        // the comparison.
        calls_.push_back(std::string(hook) + "@" + std::to_string(engine::Time::frameCount()));
    }

  private:
    Calls& calls_;
};

class Animation : public ::testing::Test {
  protected:
    // Declared before the engine, so it outlives the receiver component that keeps a reference to
    // it.
    Calls calls;
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().GetActiveScene();
    std::shared_ptr<engine::AnimatorController> controller = std::make_shared<engine::AnimatorController>();
    engine::GameObject* root = scene.CreateObject("root");
    engine::GameObject* label = scene.CreateObject("Label", root);
    int idle = 0, show = 0;

    Animation() {
        label->AddComponent<engine::Image>();
        auto clip = std::make_shared<engine::AnimationClip>("Show");
        // The empty path means the animated object itself, and "Label" its child. The tracks
        // differ in length: at 0.5 s the scale has reached 1 while the alpha is only halfway.
        clip->Scale("", {{0.f, engine::Vec2{0, 0}}, {0.5f, engine::Vec2{1, 1}}})
            .Alpha("Label", {{0.f, 0.f}, {1.f, 1.f}})
            .Hook(0.3f, "Half")
            .Hook(1.f, "Done");
        controller->AddTrigger("show");
        controller->AddTrigger("hide");
        controller->AddInt("level", 0);
        idle = controller->AddState("Idle");
        show = controller->AddState("Show", clip);
        controller->AddTransition(idle, show, {{"show"}});
        // No condition, only an exit time: Show returns to Idle by itself once the clip has played
        // through.
        controller->AddTransition(show, idle, {}, 1.f);
        // Greater is strict, so level 3 forces Idle from whichever state is active, while 2 would
        // not.
        controller->AddAnyStateTransition(idle, {{"level", engine::AnimatorCondition::Mode::Greater, 2}});
        // No transition uses "hide"; it is there to show that a trigger left set beforehand can be
        // cleared on entry.
        controller->OnStateEnter(show, [this](engine::Animator& a) {
            a.ResetTrigger("hide");
            calls.push_back("enter Show");
        });
        root->AddComponent<HookReceiver>(calls);
    }
};

TEST_F(Animation, HooksFireAtTheirTimesAndTweensFollow) {
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(controller);
    engine.Step(0.1);  // frame 1: Start; animator idle
    animator->SetTrigger("hide");
    animator->SetTrigger("show");
    engine.Step(0.1);  // frame 2: enters Show at time 0
    EXPECT_TRUE(animator->IsInState("Show"));
    EXPECT_FALSE(animator->GetBool("show"));  // consumed by the transition
    EXPECT_FALSE(animator->GetBool("hide"));  // reset on enter
    engine.StepFrames(5, 0.1);                // frames 3..7: times 0.1 .. 0.5
    // Show is at time 0 in frame 2, so 0.1, 0.2 and 0.3 fall in frames 3, 4 and 5, and Half fires
    // in frame 5.
    EXPECT_EQ(calls, (Calls{"enter Show", "Half@5"}));
    EXPECT_FLOAT_EQ(root->rect().localScale().x, 1.f);
    EXPECT_NEAR(label->GetComponent<engine::Image>()->alpha(), 0.5f, 1e-5);
    engine.StepFrames(5, 0.1);  // frame 12 reaches 1.0; exit time switches the frame after
    EXPECT_EQ(calls.back(), "Done@12");
    // The exit waits one frame, so the hook at the very end of the clip still fires.
    EXPECT_TRUE(animator->IsInState("Show"));
    engine.Step(0.1);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(Animation, AnyStateIntParameterAndRebind) {
    // 0.7 is neither end of the scale track, so finding it again after Rebind proves that the
    // earlier value was restored.
    root->rect().SetLocalScale({0.7f, 0.7f});
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(controller);
    std::vector<std::string> hooks;
    animator->SetHook("Half", [&] { hooks.push_back("Half"); });
    // Play enters the state directly, without the "show" trigger.
    animator->Play("Show");
    engine.StepFrames(3, 0.1);
    EXPECT_EQ(hooks, (std::vector<std::string>{"Half"}));
    animator->SetInteger("level", 3);
    engine.Step(0.1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(animator->GetInteger("level"), 3);
    animator->Rebind();
    EXPECT_EQ(animator->GetInteger("level"), 0);
    EXPECT_FLOAT_EQ(root->rect().localScale().x, 0.7f);  // the value before animation
}

TEST_F(Animation, ReactivationStartsOverFromTheDefaultState) {
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(controller);
    animator->Play("Show");
    // Level 1 is too low for the any-state transition, so it cannot be what leads back to Idle.
    animator->SetInteger("level", 1);
    root->SetActive(false);
    // No frame is stepped after this, so the state and the parameter must already read as reset.
    root->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(animator->GetInteger("level"), 0);
}

}  // namespace
