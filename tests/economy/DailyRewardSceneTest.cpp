// The daily gift in the real game on the simulated clocks: when the main menu offers it (the
// first install, once per calendar day, local midnight, damaged dates), what a pick pays (once,
// whatever happens to the scene afterwards) and the advert button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/DailyGiftDriver.h"
#include "app/GameSession.h"
#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "core/DateTime.h"
#include "core/StoredDate.h"
#include "core/config/Ad_Remote.h"
#include "core/config/RemoteConfigRegistry.h"
#include "economy/CoinInfo.h"
#include "economy/DailyReward.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/WallClock.h"
#include "play/HelpButtonManager.h"
#include "shell/ButtonManager.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

// The device's zone for these tests: Tehran (+03:30 all year), so that a local midnight is not
// the UTC one.
class TehranZone {
  public:
    TehranZone() {
        if (const char* tz = std::getenv("TZ")) saved_ = tz, had_ = true;
        setenv("TZ", "Asia/Tehran", 1);
        tzset();
    }
    ~TehranZone() {
        if (had_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::string saved_;
    bool had_ = false;
};

engine::WallClock::TimePoint Local(int y, int mo, int d, int h, int mi) {
    const DateTime local = DateTime::FromParts(y, mo, d, h, mi);
    const int offset = DateTime::UtcOffsetSeconds(local.ToSystemFromUtc());
    return local.AddSeconds(-offset).ToSystemFromUtc();
}

class DailyRewardSceneTest : public GameLaunchFixture {
  protected:
    TehranZone zone;
    std::shared_ptr<engine::ManualWallClock> clock =
        std::make_shared<engine::ManualWallClock>(Local(2026, 12, 25, 10, 0));

    DailyRewardSceneTest() { engine::WallClock::Set(clock); }

    engine::Preferences& Prefs() { return engine::Preferences::Current(); }
    DailyReward* Reward() { return FindComponent<DailyReward>("DailyReward"); }
    ButtonManager* Buttons() { return FindComponent<ButtonManager>("Managers"); }
    CoinInfo* Coins() { return FindComponent<CoinInfo>("CoinCounter"); }

    // The main scene starts as after a launch: the loading screen, or the main scene alone (a new
    // start of the game on a later day).
    void StartMainScene() {
        engine.scenes().LoadScene(GameSession::kMainScene);
        Run(0.3 + 0.6);
    }
    // After a start: whether the pop-up pass (1 s after the main menu shows) opened the gift.
    bool GiftOffered() {
        Run(1.5);
        return Buttons() && Buttons()->currentMenu == MenuEnum::dailyReward;
    }
    void PickBox(int box) {
        Run(0.5);
        ASSERT_NE(Reward(), nullptr);
        Tap(Reward()->giftObjects[static_cast<std::size_t>(box)].get());
    }
    // Picks the box, lets it open and takes the reward; back on the main menu with the coins landed.
    void TakeGift(int box = 0) {
        PickBox(box);
        Run(1.0);
        ASSERT_TRUE(Reward()->btnReward_object->activeInHierarchy());
        Tap(Reward()->btnReward_object.get());
        ASSERT_TRUE(WaitForMenu(MenuEnum::main, 3));
        Run(1.5);
    }
    void MakeDue() { DailyGiftDriver::MakeDue(); }
    // A player whose gift is due at the first start of the game.
    void LaunchWithGiftDue() {
        Launch();
        MakeDue();
        Run(2.2 + 0.3 + 0.6);
    }
};

TEST_F(DailyRewardSceneTest, ANewInstallationGetsNoGiftAtItsFirstStartButAtItsNextEvenOnTheSameDay) {
    LaunchToMainMenu();
    EXPECT_FALSE(GiftOffered());
    EXPECT_EQ(Prefs().GetInt(DailyReward::kCheckedKey, 0), 1);
    // The first check stored yesterday at this time, in the form that reads back everywhere.
    EXPECT_EQ(Prefs().GetString(DailyReward::kLastGiftKey, ""), "2026-12-24T10:00:00+03:30");

    clock->Advance(600);
    StartMainScene();
    EXPECT_TRUE(GiftOffered());
}

TEST_F(DailyRewardSceneTest, TheGiftIsOfferedOncePerCalendarDay) {
    LaunchWithGiftDue();
    ASSERT_TRUE(GiftOffered());
    TakeGift();
    EXPECT_EQ(Prefs().GetString(DailyReward::kLastGiftKey, "").substr(0, 10), "2026-12-25");

    clock->Advance(8 * 3600.0);  // 18:00 the same day
    StartMainScene();
    EXPECT_FALSE(GiftOffered());
    clock->Advance(8 * 3600.0);  // 02:00 the next day
    StartMainScene();
    EXPECT_TRUE(GiftOffered());
}

// The gift is due from the local midnight after the last pick, not 24 hours after it.
TEST_F(DailyRewardSceneTest, TheNextGiftIsDueAtTheLocalMidnight) {
    struct Case {
        const char* name;
        engine::WallClock::TimePoint picked, started;
        bool offered;
    };
    const Case cases[] = {
        {"23:59, then 00:00", Local(2026, 12, 25, 23, 59), Local(2026, 12, 26, 0, 0), true},
        {"00:01, then 23:59", Local(2026, 12, 25, 0, 1), Local(2026, 12, 25, 23, 59), false},
        // 02:00 here is still the 24th in UTC: the day is the local one.
        {"02:00, then 23:00", Local(2026, 12, 25, 2, 0), Local(2026, 12, 25, 23, 0), false},
    };
    LaunchWithGiftDue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock->SetNow(c.picked);
        MakeDue();
        StartMainScene();
        ASSERT_TRUE(GiftOffered());
        TakeGift();
        clock->SetNow(c.started);
        StartMainScene();
        EXPECT_EQ(GiftOffered(), c.offered);
    }
}

// "LastDailyGift" as older versions or other devices left it.
TEST_F(DailyRewardSceneTest, StoredDatesInEveryFormAndDamagedOnes) {
    struct Case {
        const char* stored;
        bool offered;
        bool warned;
    };
    const Case cases[] = {
        {"2026-12-25T08:00:00+03:30", false, false},  // ours, today
        {"2026-12-25T04:00:00Z", false, false},       // today 07:30 here
        {"2026-12-24T21:00:00Z", false, false},       // yesterday in UTC, 00:30 today here
        {"2026-12-24T23:00:00+03:30", true, false},
        {"12/24/2026 11:00:00 PM", true, false},  // a culture form of yesterday
        {"25.12.2026 08:00:00", false, false},    // a culture form of today
        {"not a date", true, true},
        {"2026-13-45T99:00:00", true, true},
        {"\xff\xfe 24/12", true, true},
    };
    LaunchToMainMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs().SetString(DailyReward::kLastGiftKey, c.stored);
        engine::LogCapture log;
        StartMainScene();
        EXPECT_EQ(GiftOffered(), c.offered);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "LastDailyGift: unreadable date"), c.warned);
    }
}

// The reward is paid in the step that draws it: leaving while the box still travels keeps it,
// and no later tap or start pays it again.
TEST_F(DailyRewardSceneTest, ThePickPaysOnceEvenWhenTheSceneIsDroppedWhileTheBoxTravels) {
    LaunchWithGiftDue();
    const int before = Prefs().GetInt(CoinInfo::kCoinKey, CoinInfo::kDefaultCoins);
    ASSERT_TRUE(GiftOffered());
    Reward()->draw = [](int lo, int) { return lo; };  // the first reward (coins), 25 of them
    PickBox(2);
    EXPECT_TRUE(Reward()->isMoving);
    EXPECT_EQ(Prefs().GetInt(CoinInfo::kCoinKey, 0), before + 25);
    Tap(Reward()->giftObjects[0].get());  // a second box while the first travels
    EXPECT_EQ(Prefs().GetInt(CoinInfo::kCoinKey, 0), before + 25);
    EXPECT_EQ(Reward()->giftIndex, 2);

    StartMainScene();  // the game goes away mid-animation and starts again
    EXPECT_FALSE(GiftOffered());
    EXPECT_EQ(Prefs().GetInt(CoinInfo::kCoinKey, 0), before + 25);
    EXPECT_EQ(Coins()->coin_value, before + 25);
    EXPECT_EQ(Coins()->coin_text->text(), std::to_string(before + 25));
}

// The rewards of the menu: three coin entries, then a shuffle, a top-board letter and a stack
// letter; coins come in steps of 5 from 25 to 50.
TEST_F(DailyRewardSceneTest, EachKindOfRewardIsPaidAndShown) {
    struct Case {
        const char* name;
        std::function<int(int, int)> draw;
        RewardEnum kind;
        int count;
    };
    const Case cases[] = {
        {"the fewest coins", [](int lo, int) { return lo; }, RewardEnum::coin, 25},
        {"the most coins", [](int lo, int hi) { return hi == 10 ? hi : lo; }, RewardEnum::coin, 50},
        {"a shuffle", [](int, int) { return 3; }, RewardEnum::shuffle, 1},
        {"a stack letter", [](int, int hi) { return hi; }, RewardEnum::bottomHelp, 1},
    };
    LaunchToMainMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeDue();
        StartMainScene();
        ASSERT_TRUE(GiftOffered());
        auto* hints = FindComponent<HelpButtonManager>("HintBar");
        const int coins = Coins()->coin_value;
        const int hint = static_cast<int>(c.kind) - 1;
        const int stock = hint >= 0 ? hints->Stock(hint) : 0;
        Reward()->draw = c.draw;
        TakeGift(1);
        EXPECT_EQ(Reward()->todayReward.type, c.kind);
        EXPECT_EQ(Reward()->rewardText->text(), "+" + std::to_string(c.count));
        EXPECT_EQ(Coins()->coin_value, coins + (c.kind == RewardEnum::coin ? c.count : 0));
        EXPECT_EQ(Coins()->coin_text->text(), std::to_string(Coins()->coin_value));
        if (hint >= 0) {
            EXPECT_EQ(hints->Stock(hint), stock + 1);
        }
    }
}

TEST_F(DailyRewardSceneTest, TheAdvertButtonShowsOnlyWhenARewardedAdvertIsReadyAndMultipliesTheReward) {
    LaunchWithGiftDue();
    ASSERT_TRUE(GiftOffered());
    DailyReward* reward = Reward();
    engine::GameObject* advert = reward->btnRewardRatio_text->gameObject().parent();
    PickBox(0);
    Run(1.0);
    EXPECT_FALSE(advert->activeInHierarchy()) << "no advert network is in the game";

    // An advert that is ready: a 40-coin draw at the Ad group's ratio (0 or less counts as 1).
    // Watched to its end it pays the product; closed early, the plain reward stays paid and can
    // still be taken.
    struct Case {
        int ratio;
        bool watched;
        int paid;
    };
    const Case cases[] = {{2, true, 80}, {3, true, 120}, {0, true, 40}, {3, false, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE("ratio " + std::to_string(c.ratio) + (c.watched ? ", watched" : ", closed early"));
        Ad_Remote ad = world().config.ad.data();
        ad.ratio_dailyReward_coin = c.ratio;
        world().config.ad.SetData(ad);
        MakeDue();
        StartMainScene();
        ASSERT_TRUE(GiftOffered());
        reward = Reward();
        std::string placement;
        reward->rewardedAdReady = [] { return true; };
        reward->showRewarded = [&placement, &c](const std::string& p, std::function<void(bool)> done) {
            placement = p;
            done(c.watched);
        };
        reward->draw = [](int lo, int hi) { return hi == 10 ? 8 : lo; };
        const int coins = Coins()->coin_value;
        PickBox(1);
        Run(1.0);
        advert = reward->btnRewardRatio_text->gameObject().parent();
        ASSERT_TRUE(advert->activeInHierarchy());
        EXPECT_NE(reward->btnRewardRatio_text->text().find(" " + std::to_string(std::max(c.ratio, 1))),
                  std::string::npos);
        engine::LogCapture log;
        Tap(advert);
        EXPECT_EQ(placement, "dailyReward");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "DailyReward - Button_RewardWithRatio : coin  40"));
        if (!c.watched) {
            EXPECT_EQ(Buttons()->currentMenu, MenuEnum::dailyReward);
            Tap(reward->btnReward_object.get());
        }
        ASSERT_TRUE(WaitForMenu(MenuEnum::main, 3));
        Run(1.5);
        EXPECT_EQ(Coins()->coin_value, coins + c.paid);
        EXPECT_EQ(Prefs().GetInt(CoinInfo::kCoinKey, 0), coins + c.paid);
    }
}

// `autoplay --days`: a line per day, and the coins are the start balance plus the coin gifts.
struct DailyGiftDriverTest : ::testing::Test {
    ServiceSlots slots;
    TehranZone zone;
    HeadlessGame game;
};

TEST_F(DailyGiftDriverTest, DaysPassWithAGiftEachAndTheCoinsAddUp) {
    GameSession::Options options;
    options.language = "English";
    options.useDataFolder = false;
    std::string error;
    ASSERT_TRUE(game.session().Prepare(options, error)) << error;
    game.Launch();
    ASSERT_TRUE(game.RunUntil([&] { return game.InMenu(MenuEnum::main); }, 30));
    game.RunFor(1.0);
    int coins = game.Find("CoinCounter")->GetComponent<CoinInfo>()->coin_value;
    std::ostringstream out;
    ASSERT_TRUE(DailyGiftDriver(game).RunDays(4, out, error)) << error;

    std::istringstream lines(out.str());
    std::string line;
    int day = 0;
    const std::set<int> coinCounts{25, 30, 35, 40, 45, 50};
    while (std::getline(lines, line)) {
        ++day;
        char type[16] = {};
        int k = 0, count = 0, balance = 0;
        ASSERT_EQ(std::sscanf(line.c_str(),
                              R"({"day": %d, "gift": {"type": "%15[a-zA-Z]", "count": %d}, "coins": %d})", &k,
                              type, &count, &balance),
                  4)
            << line;
        EXPECT_EQ(k, day);
        if (std::string(type) == "coin") {
            EXPECT_TRUE(coinCounts.count(count)) << line;
            coins += count;
        } else {
            EXPECT_EQ(count, 1) << line;
        }
        EXPECT_EQ(balance, coins) << line;
        char exact[160];
        std::snprintf(exact, sizeof exact, R"({"day": %d, "gift": {"type": "%s", "count": %d}, "coins": %d})",
                      k, type, count, balance);
        EXPECT_EQ(line, exact) << "the line's spacing and order are fixed";
    }
    EXPECT_EQ(day, 4);
}

}  // namespace
}  // namespace tilefall::test
