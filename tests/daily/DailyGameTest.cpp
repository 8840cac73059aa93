// The daily game as a player meets it on the main menu, in the real game on the simulated clock:
// which kind of daily level comes when, the sheets starting over, the rest and its countdown,
// skipping it for coins, the update state, the lock, a stored date that no longer reads, and a
// one-picture level's picture on the play screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/StoredDate.h"
#include "daily/DailyPictureHolder.h"
#include "daily/DailyUnlockWithCoinDialogManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "level/LevelHolder.h"
#include "platform/LocalizationManager.h"
#include "play/Toast.h"
#include "shell/ButtonManager.h"
#include "tests/daily/DailyFixture.h"

namespace tilefall::test {
namespace {

// Helpers that move the daily game by calling its parts directly instead of tapping through menus.
// Both change the state they report on: one uses up rest periods, the other loads a level.
class DailyGameTest : public DailyFixture {
  protected:
    // The kind and counters after each of `cycles` rest periods, starting with the first launch.
    std::vector<std::string> Cycles(int cycles) {
        std::vector<std::string> seen;
        for (int i = 0; i < cycles; ++i) {
            // Each entry is taken before the prize is claimed, so the first one describes the
            // launch itself. The counter of the kind now due has already been raised: "DailyOnePic
            // 0/1" means that the first one-picture level is out and no plain one yet.
            seen.push_back(std::string(LevelTypeName(info().CurrentType())) + " " +
                           std::to_string(DailyGameInfo::Counter(LevelType::Daily)) + "/" +
                           std::to_string(DailyGameInfo::Counter(LevelType::DailyOnePic)));
            TakePrize();
            // One minute beyond the 24-hour rest, so the rest is clearly over when the button next
            // looks at the clock and gives out the next level.
            Wait(24.0 + 1.0 / 60);
        }
        return seen;
    }
    std::string LevelAfterChoosing() {
        button()->ChooseLevel();
        const Level& level = world().levelHolder.allLevels.loaded();
        return std::string(LevelTypeName(level.levelType)) + " " + std::to_string(level.levelNumber);
    }
};

// Only the counter of the kind that comes up moves, so in mode 2 each sheet is played in its own
// order without gaps.
TEST_F(DailyGameTest, ModeTwoAlternatesTheKindsWithTheirOwnCountersAndKeepsToPlainWithoutPictures) {
    ToMainMenu(12);
    ASSERT_EQ(info().mode(), 2);
    // The first launch's rest is long over: the first daily level is due at once.
    EXPECT_EQ(info().dailyGameCondition, DailyGameEnum::start);
    EXPECT_EQ(Cycles(4),
              (std::vector<std::string>{"DailyOnePic 0/1", "Daily 1/1", "DailyOnePic 1/2", "Daily 2/2"}));

    // A language whose one-picture sheet is empty: only plain levels come, each one further (the
    // level just given out, a one-picture one, turns plain too).
    platform::LocalizationManager::Current().Source().LoadText("Term,English\nLevelsCount,0\n",
                                                               "DailyPicLevels", "test");
    // The last wait of the four cycles had already given out a one-picture level and raised that
    // counter to 3. With its sheet empty the same level reads as plain, so the first entry is 2/3
    // with the plain counter unmoved. After that only the plain counter grows.
    EXPECT_EQ(Cycles(3), (std::vector<std::string>{"Daily 2/3", "Daily 3/3", "Daily 4/3"}));
}

TEST_F(DailyGameTest, ACounterPastTheSheetPlaysItsLevelsAgainFromTheFirst) {
    ToMainMenu(12);
    const int plain = DailyGameInfo::LevelCount(LevelType::Daily);
    // With a single level every counter would lead to level 1 and starting over could not be seen.
    ASSERT_GT(plain, 1);
    struct Case {
        int counter;
        std::string level;
    };
    // For a sheet of n levels, counter n still plays the last one and n + 1 the first; 2n + 3 is
    // two full rounds and then level 3. Counter 0, where nothing was given out yet, plays level 1
    // just as counter 1 does.
    for (const Case& c :
         {Case{0, "Daily 1"}, Case{1, "Daily 1"}, Case{plain, "Daily " + std::to_string(plain)},
          Case{plain + 1, "Daily 1"}, Case{2 * plain + 3, "Daily 3"}}) {
        // Set again for each case, so that all of them start from the same kind whatever the case
        // before left behind.
        engine::Preferences::Current().SetBool("English_dailyWithPic", false);  // mode 2: plain
        DailyGameInfo::SetCounter(LevelType::Daily, c.counter);
        EXPECT_EQ(LevelAfterChoosing(), c.level) << "counter " << c.counter;
        EXPECT_TRUE(info().isDailyGame());
    }
}

TEST_F(DailyGameTest, TheRestCountsDownInTotalHoursAndEndsWithTheNextLevel) {
    ToMainMenu(12);
    TakePrize();
    // Only game time passes here, which lets the button refresh its caption. The calendar clock
    // stands still, so the full 24 hours remain.
    Run(0.1);
    EXPECT_EQ(info().dailyGameCondition, DailyGameEnum::done);
    EXPECT_EQ(caption(), "24:00:00");
    Wait(1.0 / 3600);
    EXPECT_EQ(caption(), "23:59:59");
    Wait(23.0);
    EXPECT_EQ(caption(), "00:59:59");
    // Together the waits make 24 hours and one second, just past the end of the rest.
    Wait(1.0);
    EXPECT_EQ(info().dailyGameCondition, DailyGameEnum::start);
    EXPECT_EQ(caption(), "Daily puzzle");
    EXPECT_EQ(info().stage(), 0);

    // A rest longer than a day reads in whole hours.
    EXPECT_EQ(TimerController::TimerString(80 * 3600.0 - 1), "79:59:59");
    // Parts of a second are cut off, not rounded: 9.7 seconds read as 09.
    EXPECT_EQ(TimerController::TimerString(5 * 3600 + 3 * 60 + 9.7), "05:03:09");
    // A moment already past shows zeros instead of a negative time.
    EXPECT_EQ(TimerController::TimerString(-12), "00:00:00");
}

// During the rest the daily button leads to the coin dialog instead of a level; accepting there
// pays the price, puts the stage back to 0 and goes straight to the level's start menu.
TEST_F(DailyGameTest, SkippingTheRestForCoinsStartsTheNextLevelAndRestartsTheRestClock) {
    ToMainMenu(12);
    TakePrize();
    Wait(3.0);
    const int before = coins()->coinPrefs();
    const int price = world().config.dailyGame.dailyUnlockWithCoin();
    // The offer can only be accepted with enough coins, so a price above the starting balance has
    // to stop the test here.
    ASSERT_GE(before, price);
    ASSERT_TRUE(Find("CoinOffer")->activeInHierarchy());
    EXPECT_EQ(button()->timer_text->text(), "21:00:00");

    Tap(Find("DailyButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::dailyUnlockWithCoin));
    Run(0.5);
    const std::string message =
        FindComponent<DailyUnlockWithCoinDialogManager>("DailyUnlockWithCoin")->messageText->text();
    EXPECT_NE(message.find(std::to_string(price)), std::string::npos) << message;
    Tap(Find("Yes"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::gameStart));
    EXPECT_EQ(coins()->coinPrefs(), before - price);
    EXPECT_EQ(info().stage(), 0);
    EXPECT_TRUE(info().isDailyGame());
    const auto restStart = StoredDate::Read(engine::Preferences::Current().GetString("lastDailyGame"));
    ASSERT_TRUE(restStart.has_value());
    // The earlier rest began three hours ago and would differ by 10800 seconds, so a small
    // difference proves that a new start was written. The tolerance leaves room for stored dates
    // being cut to whole seconds.
    EXPECT_NEAR(DateTime::Now().SecondsSince(*restStart), 0, 2);
}

TEST_F(DailyGameTest, TheUpdateStateOverridesTheRestAndOpensTheStorePage) {
    ToMainMenu(12);
    TakePrize();
    Run(0.1);
    ASSERT_EQ(info().dailyGameCondition, DailyGameEnum::done);
    // The new settings reach the button on a following frame, which is why some game time runs
    // before the condition is read.
    world().config.dailyGame.UpdateFromText(
        R"({"version": 2, "updateUrl": "https://store.example/tilefall"})");
    Run(0.1);
    EXPECT_EQ(info().dailyGameCondition, DailyGameEnum::update);
    EXPECT_EQ(caption(), "Update the game");
    Tap(Find("DailyButton"));
    EXPECT_EQ(app->openedUrls, (std::vector<std::string>{"https://store.example/tilefall"}));
    // Twice the length of a rest: the rest running out does not lift the update state either.
    Wait(48);
    EXPECT_EQ(info().dailyGameCondition, DailyGameEnum::update);
}

// An unreadable date must not leave the player waiting, so it ends the rest. The other two cases
// show that both written forms of a date are understood, without a warning.
TEST_F(DailyGameTest, AStoredRestStartThatNoLongerReadsCountsAsOverWithAWarning) {
    struct Case {
        std::string stored;
        DailyGameEnum expected;
        bool warned;
    };
    ToMainMenu(12);
    // One hour ago lies well inside the 24-hour rest, so a date that is read gives done, while one
    // that is not gives start; the two outcomes cannot be confused.
    const std::string hourAgo = StoredDate::Write(DateTime::Now().AddHours(-1));
    const DateTime local = DateTime::Now().AddHours(-1);
    char culture[64];
    // Day first, with dots between the date parts and a four-digit year, in local time.
    std::snprintf(culture, sizeof culture, "%02d.%02d.%04d %02d:%02d:%02d", local.day(), local.month(),
                  local.year(), local.hour(), local.minute(), local.second());
    for (const Case& c :
         {Case{"garbage", DailyGameEnum::start, true}, Case{hourAgo, DailyGameEnum::done, false},
          Case{culture, DailyGameEnum::done, false}}) {
        SCOPED_TRACE(c.stored);
        // A fresh capture for each case, so the warning about the garbage text cannot count for
        // the dates after it.
        engine::LogCapture log;
        DailyGameInfo& daily = info();
        engine::Preferences& prefs = engine::Preferences::Current();
        // Written again for each case, because a rest that ends puts the stage back to 0 and the
        // next case has to begin in the rest.
        prefs.SetInt("stage_current", 2);
        prefs.SetString("lastDailyGame", c.stored);
        daily.CheckGame();
        EXPECT_EQ(daily.dailyGameCondition, c.expected);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "lastDailyGame: unreadable date"), c.warned);
    }
}

// At level 7 the button is visible but locked: a press shows the toast, opens no menu and leaves
// the stage alone.
TEST_F(DailyGameTest, BelowTheLockLevelThePressOnlyTellsWhenItOpens) {
    ToMainMenu(7);
    ASSERT_TRUE(Find("DailyButton")->activeInHierarchy());
    const int stage = info().stage();
    Tap(Find("DailyButton"));
    Run(0.3);
    EXPECT_EQ(FindComponent<Toast>("MessageToast")->currentToast, ToastEnum::dailyGameLock);
    EXPECT_EQ(FindComponent<ButtonManager>("Managers")->currentMenu, MenuEnum::main);
    EXPECT_EQ(info().stage(), stage);
}

// The expected menu is picked when this test is compiled, so the test and the game have to be
// built with the same NDEBUG setting.
TEST_F(DailyGameTest, TheWKeyOpensTheWheelOnlyInADebugBuild) {
    ToMainMenu(12);
    engine.input().PressLetterKey('w');
    Run(0.5);
#ifdef NDEBUG
    const MenuEnum expected = MenuEnum::main;
#else
    const MenuEnum expected = MenuEnum::luckyWheel;
#endif
    EXPECT_EQ(FindComponent<ButtonManager>("Managers")->currentMenu, expected);
}

// Level 2 has no button, level 7 a locked one and level 12 a working one, so the show level and
// the lock level both lie between the levels used in these tests.
TEST_F(DailyGameTest, BelowTheShowLevelThereIsNoDailyButton) {
    ToMainMenu(2);
    EXPECT_FALSE(Find("DailyButton")->activeSelf());
}

TEST_F(DailyGameTest, AOnePictureLevelShowsItsPictureBesideTheSubjectAndAPlainOneDoesNot) {
    ToMainMenu(12);
    // In mode 2 the first daily level of a new player is a one-picture one; the rest of the test
    // depends on it.
    ASSERT_EQ(info().CurrentType(), LevelType::DailyOnePic);
    Tap(Find("DailyButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    const Level& level = world().levelHolder.allLevels.loaded();
    ASSERT_TRUE(level.dailyPic.has_value());
    EXPECT_TRUE(Find("DailyPicture")->activeInHierarchy());
    EXPECT_EQ(FindComponent<engine::Image>("Picture")->sprite(), *level.dailyPic);
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // prefix.
    EXPECT_EQ(level.dailyPic->rfind("twemoji/", 0), 0u);

    // Back on the main menu a normal level follows: no picture.
    Tap(Find("BackButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::main));
    Run(1.0);
    Tap(Find("StartButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    EXPECT_FALSE(Find("DailyPicture")->activeSelf());
    EXPECT_FALSE(info().isDailyGame());
}

TEST_F(DailyGameTest, ADailyLevelEndsWithTheWheelInsteadOfANextLevel) {
    ToMainMenu(12);
    Tap(Find("DailyButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    // Kept to show at the end that finishing a daily level does not move the player's place in the
    // normal levels.
    const int normal = world().levelNumbers.levelNum_last;
    ASSERT_TRUE(CompleteLevel());
    EXPECT_EQ(DailyGame_RemoteConfigData::dailyOpenURLLastLevel(), 1);
    // Waits frame by frame for the button, for at most 600 frames or ten seconds of game time, so
    // a button that never appears cannot hang the test.
    for (int i = 0; i < 600 && !Find("NextButton")->activeInHierarchy(); ++i) engine.Step(1.0 / 60);
    Run(0.5);
    struct Heard {
        int count = 0;
        void Hit() { ++count; }
    } nextLevel;
    const auto listener = GameEvent::Listener::Make<&Heard::Hit>(&nextLevel);
    world().events.goToNextLevel.RegisterListener(listener);
    Tap(Find("NextButton"));
    // The result is kept and checked only after the listener is removed. A failing ASSERT returns
    // at once, which would leave the event holding a pointer to the local counter.
    const bool wheelOpened = WaitForMenu(MenuEnum::luckyWheel);
    world().events.goToNextLevel.UnRegisterListener(listener);
    ASSERT_TRUE(wheelOpened);
    EXPECT_EQ(info().stage(), 1);
    EXPECT_EQ(nextLevel.count, 0);
    EXPECT_EQ(world().levelNumbers.levelNum_last, normal);
}

TEST_F(DailyGameTest, EachLanguageKeepsItsOwnCountersAndKindButTheStageAndRestAreShared) {
    ToMainMenu(12);
    TakePrize();
    // Different values, 7 here and 3 for Persian, so that a key shared by both languages would
    // show up when switching back.
    DailyGameInfo::SetCounter(LevelType::Daily, 7);
    const std::string restStart = engine::Preferences::Current().GetString("lastDailyGame");
    auto& localization = platform::LocalizationManager::Current();
    ASSERT_TRUE(localization.SetCurrentLanguage("Persian"));
    // Persian keys carry no prefix; its counters start afresh.
    EXPECT_EQ(DailyGameInfo::Counter(LevelType::Daily), 0);
    DailyGameInfo::SetCounter(LevelType::Daily, 3);
    EXPECT_EQ(engine::Preferences::Current().GetInt("daily_levelNum_last"), 3);
    EXPECT_EQ(info().stage(), DailyGameInfo::stage_max);
    ASSERT_TRUE(localization.SetCurrentLanguage("English"));
    EXPECT_EQ(DailyGameInfo::Counter(LevelType::Daily), 7);
    EXPECT_EQ(engine::Preferences::Current().GetString("lastDailyGame"), restStart);
}

TEST_F(DailyGameTest, TheRatingPageOpensOnceAfterTheConfiguredDailyLevels) {
    ToMainMenu(12);
    world().config.dailyGame.UpdateFromText(
        R"({"dailyOpenURLShowAfter": 2, "dailyRateURL": "https://rate.example/tilefall"})");
    Run(0.1);
    std::vector<int> opened;
    for (int completed = 0; completed < 4; ++completed) {
        // The number of completed levels is written directly and the condition forced to start, so
        // four starts can be tried without playing any level or waiting for a rest.
        DailyGame_RemoteConfigData::SetDailyOpenURLLastLevel(completed);
        app->openedUrls.clear();
        info().dailyGameCondition = DailyGameEnum::start;
        button()->Button_StartDaily();
        ASSERT_TRUE(WaitForMenu(MenuEnum::gameStart));
        if (!app->openedUrls.empty()) opened.push_back(completed);
        FindComponent<ButtonManager>("Managers")->SetNextMenu(MenuEnum::main);
        Run(0.5);
    }
    // With a threshold of 2, the starts after 0 and 1 completed levels open nothing. The start
    // after 3 opens nothing either, because the page has already been shown.
    EXPECT_EQ(opened, std::vector<int>{2});
    // Raising the reset version arms it again, counting from nothing.
    world().config.dailyGame.UpdateFromText(R"({"dailyOpenURLResetVersion": 1})");
    EXPECT_TRUE(world().config.dailyGame.dailyOpenURLShow());
    EXPECT_EQ(DailyGame_RemoteConfigData::dailyOpenURLLastLevel(), 0);
}

}  // namespace
}  // namespace tilefall::test
