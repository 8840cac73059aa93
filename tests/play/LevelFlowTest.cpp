/*
 * Plays levels in the launched game and checks the menu, the level numbers, the texts and the
 * coins at each stage. SetUp leaves a level opening but not yet playable; the tests that complete
 * it first wait for the game menu, then run engine time until the level-end screen is ready for
 * the next button. Results are read from the world's LevelNumbers and from scene objects found by
 * name.
 */
#include <gtest/gtest.h>

#include "app/GameWorld.h"
#include "economy/CoinInfo.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "level/Level.h"
#include "play/AfterGame.h"
#include "play/ProgressBar.h"
#include "shell/ButtonManager.h"
#include "shell/StartManager.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

// A level in the real main scene: the subject banner starts it, the player drags the words on
// the stack board, the level flow ends it and the next-level button starts the next one.
class LevelFlowTest : public GameLaunchFixture {
  protected:
    // The tap only opens the level: the menu is `gameStart` here and turns to `game` after the
    // banner has shown the words.
    void SetUp() override {
        LaunchToMainMenu();
        buttons = FindComponent<ButtonManager>("Managers");
        Tap(Find("StartButton"));
        ASSERT_EQ(buttons->currentMenu, MenuEnum::gameStart);
        events().goToNextLevel.RegisterListener(GameEvent::Listener::Make<&LevelFlowTest::OnNext>(this));
    }
    void TearDown() override {
        // Takes back an equal listener, built from the same method and object, so the event keeps
        // no pointer to a finished test.
        events().goToNextLevel.UnRegisterListener(GameEvent::Listener::Make<&LevelFlowTest::OnNext>(this));
    }
    void OnNext() { nextRaised++; }
    Events& events() { return world().events; }
    const LevelNumbers& numbers() { return world().levelNumbers; }
    // The tests expect 1 while the banner shows the words, 3 at the level end and 0 once the next
    // button is pressed.
    int PanelState() { return FindComponent<engine::Animator>("TopPanel")->GetInteger("state"); }
    std::string TextOf(const std::string& name) {
        return Find(name)->GetComponentInChildren<engine::Text>()->text();
    }
    // Frames run both with the key down and after its release, so the press is seen and a later
    // call counts as a new one.
    void BackKey() {
        engine.input().SetBackKey(true);
        Run(0.05);
        engine.input().SetBackKey(false);
        Run(0.05);
    }

    ButtonManager* buttons = nullptr;
    int nextRaised = 0;
};

TEST_F(LevelFlowTest, ThePlayButtonsAppearHalfASecondAfterTheBannerShowsTheWords) {
    double shownAt = -1;
    // Polls frame by frame for up to five seconds, so the half second is measured from the frame
    // the panel reaches state 1; -1 means it never did.
    for (double t = 0; t < 5 && shownAt < 0; t += 1.0 / 60) {
        Run(1.0 / 60);
        if (PanelState() == 1) shownAt = t;
    }
    ASSERT_GE(shownAt, 0) << "the banner shows the words";
    EXPECT_EQ(buttons->currentMenu, MenuEnum::gameStart);
    // 0.4 s after the banner is still too early and 0.4 + 0.15 = 0.55 s is late enough, which
    // brackets the half second.
    Run(0.4);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::gameStart);
    Run(0.15);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::game);
    EXPECT_EQ(TextOf("Subject"), "Pets");
    EXPECT_EQ(TextOf("LevelNumber"), "Level 1");
    Run(0.6);
    EXPECT_TRUE(Find("BackButton")->activeSelf());
}

TEST_F(LevelFlowTest, ACompletedLevelAdvancesTheLastLevelAndTheNextButtonStartsTheNextLevel) {
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    ASSERT_TRUE(CompleteLevel());
    // Level 1 was both the current and the furthest level, so solving it moves both numbers to 2,
    // while `solvedLevelNum` below keeps 1.
    EXPECT_EQ(numbers().levelNum_current, 2);
    EXPECT_EQ(numbers().levelNum_last, 2);
    EXPECT_TRUE(numbers().isLastLevelChanged);
    EXPECT_TRUE(Find("AfterGame")->activeSelf());
    EXPECT_EQ(FindComponent<AfterGame>("AfterGame")->buttonText->text(), "Level 2")
        << "the next button names the level it leads to from the start";

    Run(3.5);  // the reward bars of a new furthest level run before the button comes in
    EXPECT_TRUE(Find("NextButton")->activeSelf());
    EXPECT_TRUE(Find("NextHalo")->activeSelf()) << "the game screen mirrors the next button";
    EXPECT_TRUE(Find("NextSparkle")->activeInHierarchy())
        << "the next button's sparkles show while the level number is shown on it";
    EXPECT_TRUE(FindComponent<engine::Animator>("NextSparkle")->isAnimating());
    EXPECT_EQ(world().levelHolder.currentLevel().levelNumber, 2)
        << "the next level is loaded before the press";
    auto* after = FindComponent<AfterGame>("AfterGame");
    EXPECT_EQ(after->solvedLevelNum, 1);
    EXPECT_EQ(after->buttonText->text(), "Level 2");
    Run(2.0);
    EXPECT_EQ(PanelState(), 3);

    // The capture has to exist before the tap, since the line is written during the press.
    engine::LogCapture log;
    Tap(Find("NextButton"));
    EXPECT_EQ(nextRaised, 1);
    EXPECT_TRUE(
        log.Contains("<<<<<< bannerStartLevel:" + std::to_string(world().config.ad.bannerStartLevel())))
        << "the line names the Ad group's value, not the advert stand-in's 0";
    EXPECT_EQ(world().config.ad.bannerStartLevel(), 8) << "the built-in value";
    EXPECT_EQ(buttons->currentMenu, MenuEnum::gameStart);
    EXPECT_FALSE(Find("AfterGame")->activeSelf());
    EXPECT_EQ(PanelState(), 0);
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    EXPECT_EQ(TextOf("Subject"), "Colours");
    EXPECT_EQ(TextOf("LevelNumber"), "Level 2");
}

TEST_F(LevelFlowTest, TheBackKeyReturnsFromPlayToTheMainMenuButNotFromTheLevelEnd) {
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    ASSERT_TRUE(CompleteLevel());
    BackKey();
    EXPECT_EQ(buttons->currentMenu, MenuEnum::gameEnd);
    Run(3.5);  // the reward bars run first
    Tap(Find("NextButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    BackKey();
    EXPECT_EQ(buttons->currentMenu, MenuEnum::main);
    EXPECT_TRUE(Find("MainMenu")->activeSelf());
    EXPECT_EQ(TextOf("StartButton"), "Level 2");
    // Leaving play is all the key may do here; it must not also ask the app to quit.
    EXPECT_FALSE(app->quitRequested);
}

TEST_F(LevelFlowTest, ReplayingAnEarlierLevelLeavesTheLastLevel) {
    StartManager* start = FindComponent<StartManager>("Managers");
    // With 5 as the furthest level, solving 3 moves the current level to 4, which is below 5, so
    // the furthest level stays and the solving counts as a replay.
    start->LevelNumlast(5);
    start->ChooseLevel(3);
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    ASSERT_TRUE(CompleteLevel());
    EXPECT_EQ(numbers().levelNum_current, 4);
    EXPECT_EQ(numbers().levelNum_last, 5);
    EXPECT_FALSE(numbers().isLastLevelChanged);
    EXPECT_FALSE(numbers().isSolvedFirstTime) << "a replay pays no level-end rewards";
    EXPECT_EQ(FindComponent<AfterGame>("AfterGame")->solvedLevelNum, 3);
}

TEST_F(LevelFlowTest, TheLastLevelPaysItsGiftOnceAndItsNextButtonNamesIt) {
    StartManager* start = FindComponent<StartManager>("Managers");
    const int last = start->NormalLevelCount();
    ASSERT_EQ(last % 10, 0) << "the last level is a gift level";
    auto* bars = FindComponent<ProgressBar>("RewardBars");
    auto* counter = FindComponent<CoinInfo>("CoinCounter");
    start->LevelNumlast(last);
    start->ChooseLevel(last);
    for (int round = 0; round < 2; ++round) {  // then the next button replays it
        ASSERT_TRUE(WaitForMenu(MenuEnum::game))
            << "round " << round << " menu " << MenuName(buttons->currentMenu);
        // Read before the level is completed because the gift is paid at its end. Reading it again
        // each round makes round 1 compare with a balance that already holds the first gift.
        const int coins = counter->coinPrefs();
        ASSERT_TRUE(CompleteLevel());
        auto* after = FindComponent<AfterGame>("AfterGame");
        EXPECT_EQ(after->solvedLevelNum, last);
        EXPECT_EQ(after->buttonText->text(), "Level " + std::to_string(last)) << "the button replays it";
        EXPECT_EQ(numbers().isSolvedFirstTime, round == 0);
        Run(2.5);
        if (round == 0) {
            ASSERT_EQ(bars->animCondition, AnimEnum::giftWaiting);
            bars->RewardMenu_button();
            Run(3.0);
            EXPECT_EQ(counter->coinPrefs(), coins + ProgressBar::giftAmount);
            // The last level may also fill the background bar, which waits for its own press
            // before the next button can come in.
            if (bars->animCondition == AnimEnum::backgroundWaiting) bars->RewardMenu_button();
        } else {
            EXPECT_FALSE(Find("RewardBars")->activeSelf()) << "solved before: no bars, no gift";
            EXPECT_EQ(counter->coinPrefs(), coins);
        }
        Run(2.0);
        EXPECT_EQ(after->buttonText->text(), "Level " + std::to_string(last));
        Tap(Find("NextButton"));
    }
}

}  // namespace
}  // namespace tilefall::test
