/*
 * Checks how a game event, or activation alone, sets an animator trigger, and how entering a state
 * clears another trigger. The fixture puts an animator and a trigger setter on one object that
 * starts inactive. A test chooses when to activate it, then steps frames so that the animator can
 * act on the triggers set so far.
 */
#include <gtest/gtest.h>

#include "core/AnimatorTriggerSetter.h"
#include "core/GameEvent.h"
#include "core/ResetTriggerOnEnter.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace tilefall {
namespace {

// Idle --show--> Shown --hide--> Idle; entering Shown resets "hide".
std::shared_ptr<engine::AnimatorController> ShowHideController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("show");
    c->AddTrigger("hide");
    const int idle = c->AddState("Idle");
    const int shown = c->AddState("Shown");
    c->AddTransition(idle, shown, {{"show"}});
    c->AddTransition(shown, idle, {{"hide"}});
    ResetTriggerOnEnter::AttachTo(*c, shown, "hide");
    return c;
}

class AnimatorTriggerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        object = engine.scenes().GetActiveScene().CreateObject("Banner");
        // Inactive before the components are added, so nothing tied to activation runs until the
        // setter's fields are filled and the test has chosen its options.
        object->SetActive(false);
        animator = object->AddComponent<engine::Animator>();
        animator->SetController(ShowHideController());
        setter = object->AddComponent<AnimatorTriggerSetter>();
        setter->animator = animator;
        setter->TriggerName = "show";
        setter->gameEvent = &event;
    }
    void Frame() { engine.Step(1.0 / 60); }

    // Declared before the engine and so destroyed after it: the setter never outlives the event it
    // listens to.
    GameEvent event;
    engine::Engine engine;
    engine::GameObject* object = nullptr;
    engine::Animator* animator = nullptr;
    AnimatorTriggerSetter* setter = nullptr;
};

TEST_F(AnimatorTriggerTest, EventFiresTheTriggerOnlyWhileActive) {
    event.Raise();  // inactive: nobody hears it
    object->SetActive(true);
    Frame();
    // The earlier raise was not stored up for the time of activation.
    EXPECT_TRUE(animator->IsInState("Idle"));
    event.Raise();
    Frame();
    EXPECT_TRUE(animator->IsInState("Shown"));
    object->SetActive(false);
    // Deactivating drops the registration at once, with no frame in between.
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(AnimatorTriggerTest, StartOnEnableFiresAtActivation) {
    setter->startOnEnable = true;
    object->SetActive(true);
    Frame();
    EXPECT_TRUE(animator->IsInState("Shown"));
}

TEST_F(AnimatorTriggerTest, EnteringTheStateResetsTheOtherTrigger) {
    object->SetActive(true);
    Frame();
    animator->SetTrigger("hide");  // set early, while still idle
    animator->SetTrigger("show");
    Frame();
    // The first frame takes the transition to Shown. A "hide" that was still set would lead back
    // to Idle in the second, so one frame alone would prove nothing.
    Frame();
    EXPECT_TRUE(animator->IsInState("Shown"));  // the stale "hide" was reset on entering
}

}  // namespace
}  // namespace tilefall
