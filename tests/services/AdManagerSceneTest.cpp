// Advertising in the real game on the simulated clocks, against the desktop's test networks: the
// no-adverts offer, the daily cap, the interstitial spacing, the order of the networks, the watch
// button's wait and what a rewarded advert pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/DailyGiftDriver.h"
#include "app/GameWorld.h"
#include "core/DateTime.h"
#include "core/config/Ad_Remote.h"
#include "core/config/Ad_RemoteConfigData.h"
#include "economy/CoinInfo.h"
#include "economy/DailyReward.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/WallClock.h"
#include "platform/TestAdNetwork.h"
#include "play/Toast.h"
#include "services/AdManager.h"
#include "services/AdWatchButtonManager.h"
#include "services/RewardAd.h"
#include "shell/ButtonManager.h"
#include "tests/support/GameLaunchFixture.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

using platform::AdFillMode;
using platform::AdFormat;
using platform::TestAdNetwork;

class AdManagerSceneTest : public GameLaunchFixture {
  protected:
    std::shared_ptr<engine::ManualWallClock> clock =
        std::make_shared<engine::ManualWallClock>(DateTime::FromParts(2026, 12, 25, 10, 0).ToSystemFromUtc());
    TempDir folder;

    // The wall clock is replaced before a test launches the game, so the day counts start from 25
    // December 2026.
    AdManagerSceneTest() { engine::WallClock::Set(clock); }

    AdManager& Ads() { return world().adverts; }
    ButtonManager* Buttons() { return FindComponent<ButtonManager>("Managers"); }
    engine::Preferences& Prefs() { return engine::Preferences::Current(); }

    // The main menu with both networks answering `mode` and the Ad group changed by `change`;
    // the main scene starts again so that the ad manager starts with these values.
    template <class Change>
    void Start(AdFillMode first, AdFillMode second, Change change) {
        LaunchToMainMenu();
        session.analytics().Open(folder.path());
        world().adMobNetwork.SetMode(first);
        world().vessaAdNetwork.SetMode(second);
        // A copy is changed here and applied only after the wait below; set at once, it could be
        // overwritten by the configuration's second pass.
        Ad_Remote ad = world().config.ad.data();
        // These defaults are written before the test's own change runs, so that change can
        // override each of them.
        ad.bannerStartLevel = 0;
        ad.adPerDay = 10;
        ad.adMob_firstAdEngine = true;
        change(ad);
        // Past the configuration's second pass (at most ten seconds after the start).
        Run(8.0);
        world().config.ad.SetData(ad);
        // The ad manager starts again with these values, as with the next main scene.
        Ads().Start();
        // Both networks answer with their modes (the first one's full-screen slots load on its
        // five-second reload).
        Run(7.0);
    }
    void Start(AdFillMode mode) {
        Start(mode, mode, [](Ad_Remote&) {});
    }

    // Looks at AdMob first, then VessaAd, and answers null when neither has an advert on screen.
    TestAdNetwork* Showing() {
        for (TestAdNetwork* n : {&world().adMobNetwork, &world().vessaAdNetwork})
            if (n->Showing()) return n;
        return nullptr;
    }
    // Presses the drawn close button once it is offered.
    void CloseAdvert() {
        engine::GameObject* close = Find("AdvertClose");
        ASSERT_NE(close, nullptr);
        // Waits at most 200 steps of 0.1, that is 20 simulated seconds, and stops as soon as the
        // button is active.
        for (int i = 0; i < 200 && !close->activeInHierarchy(); ++i) Run(0.1);
        // A failed assertion leaves only this helper; the calling test goes on with the advert
        // still open.
        ASSERT_TRUE(close->activeInHierarchy());
        Tap(close);
        Run(0.1);
    }
    // A rewarded advert asked for `placement`: its answer, after watching it to the end or not.
    struct Watch {
        bool answered = false;
        bool watched = false;
    };
    Watch WatchRewarded(const std::string& placement, bool toTheEnd) {
        // The answer is shared with the callback, so one that comes after this function has
        // returned still writes to live memory.
        auto watch = std::make_shared<Watch>();
        Ads().ShowRewarded(placement, [watch](bool w) { *watch = {true, w}; });
        // Nothing on screen means the request was refused or failed, so there is nothing to close
        // and only the answer is read.
        if (Showing()) {
            // The extra 0.2 seconds carry the run just past the advert's end. Without this step
            // the advert is closed as soon as its button is offered.
            if (toTheEnd) Run(TestAdNetwork::kRewardedSeconds + 0.2);
            CloseAdvert();
        }
        Run(0.1);
        return *watch;
    }
    // Reads the whole log again on each call, so a test can compare its length before and after an
    // action. A file that cannot be opened gives an empty string.
    std::string MainAnalytics() {
        std::ifstream in(folder.path() / "analytics_main.jsonl");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(AdManagerSceneTest, TheNoAdvertsOfferHidesTheBannerAtOnceAndStopsInterstitialsButNotRewardedAdverts) {
    Start(AdFillMode::fill, AdFillMode::fill, [](Ad_Remote& ad) {
        // Level 1 and a spacing of 0 remove the other reasons for holding an interstitial back, so
        // its absence later on is due to the bought offer.
        ad.bannerStartLevel = 1;
        ad.interstitialAfterLevel = 1;
        ad.secondsNeededForNextInterstitial = 0;
    });
    engine::GameObject* banner = Find("TestBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(Ads().bannerShown);
    EXPECT_TRUE(banner->activeInHierarchy()) << "the banner is drawn at the bottom edge";

    Ads().SetNoAdsHasBought();
    Run(0.1);
    EXPECT_EQ(Prefs().GetInt(AdManager::kNoAdsKey, 0), 1);
    EXPECT_FALSE(world().adMobNetwork.BannerVisible());
    EXPECT_FALSE(banner->activeInHierarchy());
    // The shop closing does not bring it back.
    Ads().ShopClosed();
    Run(0.1);
    EXPECT_FALSE(banner->activeInHierarchy());

    // The next-level button of a finished level asks no interstitial...
    ASSERT_NE(Find("StartButton"), nullptr);
    Tap(Find("StartButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game, 30));
    ASSERT_TRUE(CompleteLevel());
    // Gives the button up to 30 simulated seconds to appear after the level ends.
    for (int i = 0; i < 300 && !(Find("NextButton") && Find("NextButton")->activeInHierarchy()); ++i)
        Run(0.1);
    Tap(Find("NextButton"));
    Run(0.5);
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_EQ(Ads().fullScreenShown, 0);
    EXPECT_FALSE(banner->activeInHierarchy());

    // ...while a rewarded advert still shows and pays.
    const Watch watch = WatchRewarded("luckyWheel", true);
    EXPECT_TRUE(watch.answered);
    EXPECT_TRUE(watch.watched);
}

TEST_F(AdManagerSceneTest, TheDailyCapRefusesTheRewardedAdvertAfterAdPerDayWithTheToast) {
    Start(AdFillMode::fill, AdFillMode::nofill, [](Ad_Remote& ad) { ad.adPerDay = 2; });
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("advert " + std::to_string(i + 1));
        const Watch watch = WatchRewarded("dailyReward", true);
        EXPECT_TRUE(watch.watched);
        Run(TestAdNetwork::kLoadSeconds + AdCall_AdMob::kReloadSeconds + 0.2);  // the next one loads
    }
    // The stored array is the count, the day and the month: two adverts on the 25th of the 12th.
    EXPECT_EQ(Prefs().GetIntArray(AdDayCap::kKey), (std::vector<int>{2, 25, 12}));
    // An advert is loaded at this point, so the refusal that follows comes from the cap and not
    // from an empty network.
    ASSERT_TRUE(Ads().RewardedAdReady());

    engine::LogCapture log;
    const Watch refused = WatchRewarded("dailyReward", true);
    EXPECT_TRUE(refused.answered);
    EXPECT_FALSE(refused.watched);
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, ">>> sorry, reached MAX adPerDay <<<"));
    Toast* toast = FindComponent<Toast>("MessageToast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->currentToast, ToastEnum::adMaxReached);
    // The refused request must leave the count as it was.
    EXPECT_EQ(Prefs().GetIntArray(AdDayCap::kKey)[0], 2);

    // The next calendar day starts a new count.
    clock->Advance(24 * 3600);
    EXPECT_TRUE(WatchRewarded("dailyReward", true).watched);
    EXPECT_EQ(Prefs().GetIntArray(AdDayCap::kKey), (std::vector<int>{1, 26, 12}));
}

TEST_F(AdManagerSceneTest, ACountFromTheSameDayOfAnotherYearIsANewDay) {
    Start(AdFillMode::fill, AdFillMode::nofill, [](Ad_Remote& ad) { ad.adPerDay = 2; });
    struct Case {
        const char* what;
        int storedYear;  // 0: stored before the year was kept
        bool allowed;
    };
    const Case cases[] = {{"last year", 2025, true}, {"this year", 2026, false}, {"no year kept", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts with a full count of 2 under today's day and month, so only the stored
        // year can make a difference.
        Prefs().SetIntArray(AdDayCap::kKey, {2, 25, 12});
        if (c.storedYear)
            Prefs().SetInt(AdDayCap::kYearKey, c.storedYear);
        else
            Prefs().DeleteKey(AdDayCap::kYearKey);
        EXPECT_EQ(Ads().CheckAvailable(), c.allowed);
        // The check itself writes the new day: when it allows an advert the count is already back
        // to 0, before anything is shown.
        EXPECT_EQ(Prefs().GetIntArray(AdDayCap::kKey)[0], c.allowed ? 0 : 2);
        // The year is stored in all three cases, so a count kept without one is treated as this
        // year's and marked with 2026.
        EXPECT_EQ(Prefs().GetInt(AdDayCap::kYearKey, 0), 2026);
    }
}

TEST_F(AdManagerSceneTest, InterstitialsKeepTheirSpacingAndAClosedOneStartsItAgain) {
    Start(AdFillMode::fill, AdFillMode::nofill, [](Ad_Remote& ad) {
        ad.interstitialAfterLevel = 1;
        ad.secondsNeededForNextInterstitial = 60;
    });
    Tap(Find("StartButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game, 30));
    // The assertion inside returns from the lambda only, so a level that fails to complete is
    // reported but does not end the test.
    auto finishLevel = [this] {
        ASSERT_TRUE(CompleteLevel());
        for (int i = 0; i < 300 && !(Find("NextButton") && Find("NextButton")->activeInHierarchy()); ++i)
            Run(0.1);
        Tap(Find("NextButton"));
        Run(0.2);
    };
    // Fewer than 60 s since the scene started: none.
    ASSERT_LT(Ads().interstitialAdTime(), 60.f);
    finishLevel();
    EXPECT_EQ(Showing(), nullptr);
    // Once 60 s have passed, the next level's button shows one, drawn with its countdown.
    ASSERT_TRUE(WaitForMenu(MenuEnum::game, 30));
    // Runs what is left of the minute plus a margin: with 20 seconds on the counter, 40.5 more.
    // The counter is not reset by the earlier level, where no interstitial was shown.
    Run(60.0 - Ads().interstitialAdTime() + 0.5);
    finishLevel();
    ASSERT_EQ(Showing(), &world().adMobNetwork);
    EXPECT_EQ(Showing()->Showing(), AdFormat::interstitial);
    EXPECT_TRUE(Find("TestAdvertCard")->activeInHierarchy());
    EXPECT_FALSE(Find("AdvertClose")->activeInHierarchy()) << "the close button waits for the countdown";
    CloseAdvert();
    EXPECT_EQ(Showing(), nullptr);
    // The helper runs only 0.1 seconds after pressing close, so a restarted counter must still be
    // below one second.
    EXPECT_LT(Ads().interstitialAdTime(), 1.f) << "closing it starts the spacing again";
    // Only the interstitial that was shown is counted, not the one held back after the first
    // level.
    EXPECT_EQ(Ads().fullScreenShown, 1);
}

struct NetworkOrder {
    bool adMobFirst;
    AdFillMode adMob, vessaAd;
    // The test reads the first character to recognise this case, so the field must be an empty
    // string and never null.
    const char* shownBy;  // empty: neither
};

// Adding the parameter interface to the existing fixture lets this one test take parameters while
// the others stay plain TEST_F tests.
class AdNetworkOrderTest : public AdManagerSceneTest, public ::testing::WithParamInterface<NetworkOrder> {};

TEST_P(AdNetworkOrderTest, RewardedAdvertsComeFromTheNetworksInTheConfiguredOrderAndFallBack) {
    const NetworkOrder& c = GetParam();
    Start(c.adMob, c.vessaAd, [&c](Ad_Remote& ad) { ad.adMob_firstAdEngine = c.adMobFirst; });
    // The log already holds events from the start of the game. Cutting it at this length leaves
    // those written after the request.
    const std::string before = MainAnalytics();
    auto watch = std::make_shared<Watch>();
    // Asked directly instead of through WatchRewarded, because the network and its events must be
    // checked while the advert is still on screen.
    Ads().ShowRewarded("dailyReward", [watch](bool w) { *watch = {true, w}; });
    const std::string events = MainAnalytics().substr(before.size());
    // When no network can fill the request, the answer must already be there, since no simulated
    // time passes between the request and these checks.
    if (!*c.shownBy) {
        EXPECT_EQ(Showing(), nullptr);
        EXPECT_TRUE(watch->answered);
        EXPECT_FALSE(watch->watched);
        EXPECT_NE(events.find("\"RewardedAd_Failed\""), std::string::npos);
        return;
    }
    ASSERT_NE(Showing(), nullptr);
    EXPECT_EQ(Showing()->name(), c.shownBy);
    EXPECT_NE(events.find("\"RewardedAd_Impression\""), std::string::npos);
    EXPECT_NE(events.find(c.shownBy), std::string::npos);
    Run(TestAdNetwork::kRewardedSeconds + 0.2);
    CloseAdvert();
    EXPECT_TRUE(watch->watched);
    const std::string paid = MainAnalytics().substr(before.size());
    EXPECT_NE(paid.find("\"RewardedAd_Rewarded\""), std::string::npos);
    EXPECT_NE(paid.find("\"AdWatch_dailyReward\""), std::string::npos);
}

// Both orders are tried with both networks filled, then a fallback in each direction, then no fill
// at all. In the fourth case VessaAd comes first but has nothing, so AdMob shows the advert.
INSTANTIATE_TEST_SUITE_P(Orders, AdNetworkOrderTest,
                         ::testing::Values(NetworkOrder{true, AdFillMode::fill, AdFillMode::fill, "AdMob"},
                                           NetworkOrder{false, AdFillMode::fill, AdFillMode::fill, "VessaAd"},
                                           NetworkOrder{true, AdFillMode::nofill, AdFillMode::fill,
                                                        "VessaAd"},
                                           NetworkOrder{false, AdFillMode::fill, AdFillMode::nofill, "AdMob"},
                                           NetworkOrder{true, AdFillMode::nofill, AdFillMode::nofill, ""}));

TEST_F(AdManagerSceneTest, ARewardedAdvertClosedEarlyOrFailingToShowPaysNothing) {
    Start(AdFillMode::fill);
    int paid = 0;
    Ads().onRewardPaid = [&paid] { ++paid; };
    // Closed as soon as the button is offered, without the run to the end that earns the reward.
    const Watch early = WatchRewarded("luckyWheel", false);
    EXPECT_TRUE(early.answered);
    EXPECT_FALSE(early.watched);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Prefs().GetIntArray(AdDayCap::kKey)[0], 0);

    // Leaves time for another advert to load while the networks still fill, so that the failure
    // below happens on showing, as the log line confirms.
    Run(7.0);
    world().adMobNetwork.SetMode(AdFillMode::fail);
    world().vessaAdNetwork.SetMode(AdFillMode::fail);
    engine::LogCapture log;
    const Watch failed = WatchRewarded("luckyWheel", true);
    EXPECT_TRUE(failed.answered);
    EXPECT_FALSE(failed.watched);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, ">>>>>AdMob : Show Failed"));
    EXPECT_EQ(paid, 0);

    // Only AdMob fills again; VessaAd stays in its failing mode, so the paid advert does not
    // depend on it.
    world().adMobNetwork.SetMode(AdFillMode::fill);
    Run(7.0);
    EXPECT_TRUE(WatchRewarded("luckyWheel", true).watched);
    EXPECT_EQ(paid, 1) << "the segment hook hears each paid advert";
    // Of the three requests only the one watched to its end counts towards the daily cap.
    EXPECT_EQ(Prefs().GetIntArray(AdDayCap::kKey)[0], 1);
}

TEST_F(AdManagerSceneTest, TheWatchButtonWaitsForAnAdvertAndGivesUpAfterTenSeconds) {
    Start(AdFillMode::nofill);
    engine::GameObject* mask = Find("AdvertWait");
    ASSERT_NE(mask, nullptr);
    // The waiting mask is a child of the advert button, so the button is reached through it.
    engine::GameObject* button = mask->parent();
    auto* watch = button->GetComponent<AdWatchButtonManager>();
    ASSERT_NE(watch, nullptr);
    // The daily gift's advert button, pressed while no advert is ready.
    Buttons()->SetNextMenu(MenuEnum::dailyReward);
    Run(0.5);
    button->SetActive(true);
    Run(0.1);
    int requests = 0;
    // Counts every click on the button, both the test's taps and those raised by the code that
    // waits for an advert.
    button->GetComponent<engine::Button>()->onClick.AddListener([&requests] { ++requests; });
    Tap(button);
    EXPECT_TRUE(mask->activeSelf());
    Run(9.0);
    EXPECT_TRUE(mask->activeSelf()) << "still waiting";
    // Brings the wait to about 11.5 seconds, past the limit of ten.
    Run(2.5);
    EXPECT_FALSE(mask->activeSelf()) << "gave up after about ten seconds";
    // Giving up takes the mask away without clicking the button again.
    EXPECT_EQ(requests, 1);

    // An advert that arrives while waiting is asked for by itself.
    Tap(button);
    ASSERT_TRUE(mask->activeSelf());
    world().adMobNetwork.SetMode(AdFillMode::fill);
    // Eight seconds is less than the limit of ten, so the mask goes because the advert arrived and
    // not because the wait ran out.
    Run(8.0);
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_TRUE(Ads().RewardedAdReady());
    // The first tap, the second tap and the click raised when the advert became ready make three.
    EXPECT_EQ(requests, 3) << "pressed again once the advert was ready";
}

TEST_F(AdManagerSceneTest, TheDailyGiftsAdvertButtonPaysTheRatioOnceTheTestAdvertHasRunToItsEnd) {
    Launch();
    world().adMobNetwork.SetMode(AdFillMode::fill);
    world().vessaAdNetwork.SetMode(AdFillMode::fill);
    DailyGiftDriver::MakeDue();
    Run(2.2 + 0.3 + 0.6 + 1.5);
    ASSERT_EQ(Buttons()->currentMenu, MenuEnum::dailyReward);
    Run(2.0);  // a rewarded advert is loaded meanwhile
    ASSERT_TRUE(Ads().RewardedAdReady());
    auto* reward = FindComponent<DailyReward>("DailyReward");
    ASSERT_NE(reward, nullptr);
    // Replaces the random draw: a range ending at 10 gives 8 and any other gives its lowest value,
    // so the gift is the same on each run.
    reward->draw = [](int lo, int hi) { return hi == 10 ? 8 : lo; };  // 40 coins
    auto* coins = FindComponent<CoinInfo>("CoinCounter");
    const int before = coins->coin_value;
    Tap(reward->giftObjects[1].get());
    Run(1.0);
    // The ratio text sits directly under the advert button, so its parent is the object to tap.
    engine::GameObject* advert = reward->btnRewardRatio_text->gameObject().parent();
    ASSERT_TRUE(advert->activeInHierarchy());
    Tap(advert);
    ASSERT_NE(Showing(), nullptr);
    Run(TestAdNetwork::kRewardedSeconds / 2);
    EXPECT_EQ(coins->coin_value, before + 40) << "nothing more before the advert's end";
    Run(TestAdNetwork::kRewardedSeconds / 2 + 0.2);
    CloseAdvert();
    ASSERT_TRUE(WaitForMenu(MenuEnum::main, 3));
    Run(1.5);
    const int ratio = world().config.ad.ratio_dailyReward_coin();
    // The first 40 coins are part of the total, not an extra: a ratio of 3 ends at 120 above the
    // start, while 0 leaves the plain 40.
    EXPECT_EQ(coins->coin_value, before + 40 * std::max(ratio, 1));
    EXPECT_EQ(Prefs().GetIntArray(AdDayCap::kKey)[0], 1);
}

// What the next rewarded advert is to pay: the screen's ratio, 0 or less counting as 1.
TEST(RewardAdTest, AmountsAreMultipliedByTheScreensRatioAndARatioOfZeroCountsAsOne) {
    Ad_RemoteConfigData group("Ad", "ad_config");
    RewardAd reward;
    reward.ad_data = &group;
    using M = RewardAd::RewardMenuEnum;
    struct Case {
        int afterGame, dailyCoin, dailyHelp;
        RewardEnum kind;
        M menu;
        int paid;
    };
    // The base amount is always 10. A top help with a help ratio of 5 pays 50, while a shuffle
    // with a help ratio of 0 pays 10 although the coin ratio is 4. The shop and no screen ignore
    // all three ratios, so even 7 leaves 10.
    const Case cases[] = {
        {3, 0, 0, RewardEnum::coin, M::afterGame, 30},
        {0, 0, 0, RewardEnum::coin, M::afterGame, 10},
        {-2, 0, 0, RewardEnum::coin, M::afterGame, 10},
        {0, 4, 5, RewardEnum::coin, M::dailyReward, 40},
        {0, 4, 5, RewardEnum::topHelp, M::dailyReward, 50},
        {0, 4, 0, RewardEnum::shuffle, M::dailyReward, 10},
        {0, 0, 5, RewardEnum::coin, M::dailyReward, 10},
        {7, 7, 7, RewardEnum::coin, M::afterShop, 10},
        {7, 7, 7, RewardEnum::coin, M::none, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(RewardAd::MenuName(c.menu)) + " " + RewardName(c.kind));
        Ad_Remote ad;
        ad.ratio_afterGame = c.afterGame;
        ad.ratio_dailyReward_coin = c.dailyCoin;
        ad.ratio_dailyReward_help = c.dailyHelp;
        // The ratios must be in the group before SetRewardInfo, which works out the amount from
        // them.
        group.SetData(ad);
        std::vector<int> grants;
        reward.dailyReward_script = [&grants](RewardEnum, int amount, engine::Vec2) {
            grants.push_back(amount);
        };
        reward.SetRewardInfo(c.kind, 10, {}, c.menu);
        EXPECT_EQ(reward.amount, c.paid);
        reward.GetReward();
        // Comparing the whole list also proves that the reward was granted exactly once, with the
        // amount already multiplied.
        EXPECT_EQ(grants, std::vector<int>{c.paid});
    }
}

}  // namespace
}  // namespace tilefall::test
