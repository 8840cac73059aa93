/*
 * Drives the subject banner through a level start and checks the text it shows and the order of
 * the two events it raises. Raising goToNextLevel makes an active banner take the current level's
 * name and restart its animation; hooks in the clip then call the banner back, which raises
 * createStackBoard first and showWords later. A recorder listens to both and notes the frame, so
 * the tests can check order and distance.
 */
#include <gtest/gtest.h>

#include "core/RandomXor32.h"

#include "board/CentralSubjectController.h"
#include "core/Events.h"
#include "core/UIColor.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "level/LevelHolder.h"

namespace tilefall {
namespace {

using Calls = std::vector<std::string>;

// Records the raises of the two level-start events, with the frame they came in.
struct Recorder {
    Calls calls;
    void Create() { calls.push_back("create@" + std::to_string(engine::Time::frameCount())); }
    void Show() { calls.push_back("show@" + std::to_string(engine::Time::frameCount())); }
};

class SubjectBanner : public testing::Test {
  protected:
    void SetUp() override {
        // The banner's animation: StartLevel after 0.5 s, StartShowWords at 1.5 s.
        auto clip = std::make_shared<engine::AnimationClip>("Present");
        // Hooks are bound by name, so these strings must match methods of the banner component.
        clip->Hook(0.5f, "StartLevel").Hook(1.5f, "StartShowWords").SetLength(2.f);
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddTrigger("start");
        const int idle = controller->AddState("Idle");
        const int present = controller->AddState("Present", clip);
        // From any state, so that the trigger also restarts the animation while it is still
        // playing.
        controller->AddAnyStateTransition(present, {{"start"}});
        controller->AddTransition(present, idle, {}, 1.f);

        level.levelName = "Animals";
        holder.set_currentLevel(level);
        events.createStackBoard.RegisterListener(GameEvent::Listener::Make<&Recorder::Create>(&recorder));
        events.showWords.RegisterListener(GameEvent::Listener::Make<&Recorder::Show>(&recorder));

        engine::Scene& scene = engine.scenes().GetActiveScene();
        engine::GameObject* banner = scene.CreateObject("Subject");
        // Kept inactive while it is wired up, because activation already uses the level, the text
        // and the events. Switching it on at the end runs that code with everything in place.
        banner->SetActive(false);
        subject = banner->AddComponent<CentralSubjectController>();
        subject->centralSubjectText = scene.CreateObject("Text", banner)->AddComponent<engine::Text>();
        subject->animator = banner->AddComponent<engine::Animator>();
        subject->animator->SetController(controller);
        subject->verticalLayoutGroup = banner->AddComponent<engine::VerticalLayoutGroup>();
        subject->levelHolder = &holder;
        subject->uiColor = &colors;
        subject->CreateStackBoardEvent = &events.createStackBoard;
        subject->showWordsEvent = &events.showWords;
        subject->gotoNextLevelEvent = &events.goToNextLevel;
        banner->SetActive(true);
    }

    // Events and recorder come before the engine, so they are destroyed after the banner that uses
    // them.
    Events events;
    Recorder recorder;
    UIColor colors;
    Level level;
    LevelNumbers numbers;
    RandomXor32 generator;
    // Built from the two members above it, which therefore have to be declared first.
    LevelHolder holder{numbers, generator};
    engine::Engine engine;
    CentralSubjectController* subject = nullptr;
};

TEST_F(SubjectBanner, ShowsTheSubjectWhenActive) {
    EXPECT_EQ(subject->centralSubjectText->text(), "Animals");
}

TEST_F(SubjectBanner, NextLevelRestartsTheAnimationWithTheNewSubject) {
    // The level is changed in place and not set again, so the holder must refer to this object and
    // not to a copy.
    level.levelName = "Colours";
    events.goToNextLevel.Raise();
    EXPECT_EQ(subject->centralSubjectText->text(), "Colours");
    // Stops at 0.4 s, short of the hook at 0.5 s. The next runs end at 0.6 s and 1.6 s, each just
    // past one hook, so exactly one call is added each time.
    engine.RunFor(0.4);
    EXPECT_TRUE(recorder.calls.empty());
    engine.RunFor(0.2);
    ASSERT_EQ(recorder.calls.size(), 1u);
    // The layout group is on between the two hooks and off after the second.
    EXPECT_TRUE(subject->verticalLayoutGroup->IsEnabled());
    engine.RunFor(1.0);
    ASSERT_EQ(recorder.calls.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(recorder.calls[0].rfind("create@", 0), 0u);
    EXPECT_EQ(recorder.calls[1].rfind("show@", 0), 0u);
    // The stack board is built on the 11th frame after the create event: the show event comes later.
    const auto frameOf = [](const std::string& s) { return std::stoi(s.substr(s.find('@') + 1)); };
    EXPECT_GT(frameOf(recorder.calls[1]) - frameOf(recorder.calls[0]), 11);
    EXPECT_FALSE(subject->verticalLayoutGroup->IsEnabled());
}

TEST_F(SubjectBanner, InactiveBannerIgnoresNextLevel) {
    subject->gameObject().SetActive(false);
    events.goToNextLevel.Raise();
    // Long enough to pass both hooks, at 0.5 s and 1.5 s, had the animation started.
    engine.RunFor(2.0);
    EXPECT_TRUE(recorder.calls.empty());
}

}  // namespace
}  // namespace tilefall
