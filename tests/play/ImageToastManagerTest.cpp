/*
 * Feeds ImageToastManager with word events and a scripted percent source, and counts the toasts
 * that come out. Found and Wrong raise the events; the manager may then take a number from `draws`
 * and fire the animator trigger, and entering Shown raises `shownCount`. `drawn` tells a draw that
 * missed its limit from a case where no number was asked for. The last test works on
 * SetRandomToast alone.
 */
#include <gtest/gtest.h>

#include "core/RandomXor32.h"

#include <deque>

#include "core/Events.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/LevelHolder.h"
#include "platform/LocalizationManager.h"
#include "play/ImageToastManager.h"
#include "play/SetRandomToast.h"

namespace tilefall {
namespace {

// Counts the praise toasts shown: each showing fires "showToast", which moves to the Shown state.
class PraiseToast : public testing::Test {
  protected:
    // The object stays inactive while its components are added and wired, so activation at the end
    // finds the animator, the level and the events already set.
    void SetUp() override {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddTrigger("newToast");
        controller->AddTrigger("showToast");
        const int idle = controller->AddState("Idle");
        const int shown = controller->AddState("Shown");
        controller->AddAnyStateTransition(shown, {{"showToast"}}, true);
        controller->OnStateEnter(shown, [this](engine::Animator&) { ++shownCount; });
        (void)idle;
        level.stackWords = {"cat", "dog", "bird", "fish"};
        holder.set_currentLevel(level);
        engine::GameObject* root = engine.scenes().GetActiveScene().CreateObject("Praise");
        root->SetActive(false);
        manager = root->AddComponent<ImageToastManager>();
        manager->animator = root->AddComponent<engine::Animator>();
        manager->animator->SetController(controller);
        manager->currentLevel = &holder;
        manager->WordFoundedEvent = &events.wordFounded;
        manager->WrongWordEvent = &events.wrongWord;
        manager->showWordsEvent = &events.showWords;
        // Draws are served front first. An empty queue answers 99, above the limits tested here,
        // so an unscripted draw shows no toast, yet it still counts in `drawn`.
        manager->randomPercent = [this] {
            const int d = draws.empty() ? 99 : draws.front();
            if (!draws.empty()) draws.pop_front();
            ++drawn;
            return d;
        };
        root->SetActive(true);
    }
    void Found() {
        events.wordFounded.Raise({std::string("cat")});
        engine.Step(1.0 / 60);
    }
    void Wrong(const std::string& text) { events.wrongWord.Raise({text}); }

    Events events;
    Level level;
    LevelNumbers numbers;
    RandomXor32 generator;
    LevelHolder holder{numbers, generator};
    engine::Engine engine;
    ImageToastManager* manager = nullptr;
    std::deque<int> draws;
    int drawn = 0;
    int shownCount = 0;
};

TEST_F(PraiseToast, FirstWordShowsBelowSixty) {
    struct Case {
        int draw;
        int shown;
    };
    // 59 and 60 sit on either side of the limit, which is strict: a draw equal to 60 shows
    // nothing.
    for (const Case c : {Case{59, 1}, Case{60, 0}}) {
        events.showWords.Raise();  // a new level: counters start over
        shownCount = 0;
        draws = {c.draw};
        Found();
        EXPECT_EQ(shownCount, c.shown) << c.draw;
    }
}

TEST_F(PraiseToast, StreakShowsBelowFifty) {
    // 99 misses on the first word, 49 shows a toast on the second, and 50 misses on the third. The
    // streak still reads 3, so showing a toast does not reset it.
    draws = {99, 49, 50};
    Found();
    Found();
    Found();
    EXPECT_EQ(shownCount, 1);
    EXPECT_EQ(manager->ContinuousCorrectTry, 3);
}

TEST_F(PraiseToast, AfterWrongWordsOnlyALongRunCounts) {
    draws = {99};
    Found();
    for (int i = 0; i < 10; ++i) Wrong("ab");  // two letters never count
    EXPECT_EQ(manager->wrongTry, 0);
    for (int i = 0; i < 6; ++i) Wrong("abc");
    Found();  // six wrong words: no draw, no toast
    EXPECT_EQ(drawn, 1);
    // Seven wrong words lead to a draw where six did not. 79 would miss both the 60 and the 50
    // limit, so this toast comes from a separate, higher one.
    for (int i = 0; i < 7; ++i) Wrong("abcd");
    draws = {79};
    Found();
    EXPECT_EQ(shownCount, 1);
    EXPECT_EQ(manager->wrongTry, 0);
}

TEST_F(PraiseToast, NeverOnLevelsWithFewerThanFourWords) {
    level.stackWords = {"cat", "dog", "bird"};
    // A draw of 0 would pass the limits above, so `drawn` staying 0 shows that no number is even
    // asked for.
    draws = {0, 0, 0};
    Found();
    Found();
    EXPECT_EQ(shownCount, 0);
    EXPECT_EQ(drawn, 0);
}

TEST(PraiseText, EveryTextOnceBeforeAnyRepeats) {
    auto loc = std::make_shared<platform::LocalizationManager>();
    platform::LocalizationManager::SetCurrent(loc);
    ASSERT_TRUE(loc->Source().LoadText("Term,English\nA,Great\nB,Superb\nC,Wow\n", "Praise", "Praise"));
    engine::Engine engine;
    engine::GameObject* object = engine.scenes().GetActiveScene().CreateObject("PraiseText");
    object->SetActive(false);
    auto* picker = object->AddComponent<SetRandomToast>();
    picker->text = object->AddComponent<engine::Text>();
    picker->congrats = {"Praise/A", "Praise/B", "Praise/C"};
    std::vector<std::string> seen;
    for (int round = 0; round < 2; ++round) {
        std::set<std::string> texts;
        for (int i = 0; i < 3; ++i) {
            // Each activation shows one text, so a set of three after three activations means none
            // came twice within the round.
            object->SetActive(true);
            engine.Step(1.0 / 60);
            texts.insert(picker->text->text());
            seen.push_back(picker->text->text());
            object->SetActive(false);
        }
        EXPECT_EQ(texts, (std::set<std::string>{"Great", "Superb", "Wow"})) << "round " << round;
    }
    // The current manager is global, so it is cleared to keep these terms out of later tests.
    platform::LocalizationManager::SetCurrent(nullptr);
}

}  // namespace
}  // namespace tilefall
