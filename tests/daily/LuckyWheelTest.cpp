// The lucky wheel after a daily level, in the real game on the simulated clock: which slice a
// draw falls in, the spin that stops with the drawn slice under the pointer, the prize and the
// daily stage, the second spin for an advert, and a wheel without any chance.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/config/LuckyWheel_RemoteConfigData.h"
#include "daily/LuckyWheelItem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "play/AdvertGate.h"
#include "play/Toast.h"
#include "shell/ButtonManager.h"
#include "tests/daily/DailyFixture.h"

namespace tilefall::test {
namespace {

std::vector<WheelItemClass> Slices(const std::vector<float>& chances) {
    std::vector<WheelItemClass> items;
    for (float c : chances) items.push_back({CurrencyEnum::coin, 10, c});
    return items;
}

TEST(LuckyWheelDrawTest, ADrawFallsInTheFirstSliceWhoseRunningTotalExceedsIt) {
    struct Case {
        std::vector<float> chances;
        double r;
        int slice;
    };
    for (const Case& c :
         {Case{{50, 30, 20}, 0, 0}, Case{{50, 30, 20}, 49.9, 0}, Case{{50, 30, 20}, 50, 1},
          Case{{50, 30, 20}, 79.99, 1}, Case{{50, 30, 20}, 80, 2}, Case{{50, 30, 20}, 99.999, 2},
          // At the very top of the range: the last slice that can be drawn.
          Case{{50, 30, 20}, 100, 2}, Case{{50, 30, 0}, 80, 1}, Case{{0, 30, 0}, 0, 1},
          Case{{0, 0, 0}, 0, -1}, Case{{}, 0, -1}, Case{{-5, 10}, 0, 1}}) {
        EXPECT_EQ(LuckyWheel::RewardIndex_selection(Slices(c.chances), c.r), c.slice)
            << "r = " << c.r << " over " << c.chances.size() << " slices";
    }
}

// An advert network that always has a video and plays it to its end.
class WatchedAdverts final : public AdvertGate {
  public:
    bool NoAdsHasBought() const override { return true; }
    float interstitialAdTime() const override { return 0; }
    int interstitialAfterLevel() const override { return 0; }
    float secondsNeededForNextInterstitial() const override { return 0; }
    int bannerStartLevel() const override { return 0; }
    void ShowInterstitial() override {}
    void ShowBanner() override {}
    void ResetInterstitialTime() override {}
    bool RewardedAdReady() const override { return true; }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> done) override {
        placements.push_back(placement);
        done(true);
    }
    std::vector<std::string> placements;
    void SetNoAdsHasBought() override {}
    void HideBanner() override {}
    void ShopClosed() override {}
};

class LuckyWheelTest : public DailyFixture {
  protected:
    // A player whose daily level was just completed: the main menu offers the wheel.
    void ToWheel(const std::string& items, bool secondSpin = false) {
        ToMainMenu(12, [](engine::Preferences& prefs) { prefs.SetInt("stage_current", 1); });
        OpenWheel(items, secondSpin);
    }
    // From the main menu with the prize due.
    void OpenWheel(const std::string& items, bool secondSpin) {
        world().config.luckyWheel.UpdateFromText(R"({"secondSpinAvailable": )" +
                                                 std::string(secondSpin ? "true" : "false") +
                                                 R"(, "itemList": )" + items + "}");
        ASSERT_EQ(info().dailyGameCondition, DailyGameEnum::reward);
        Tap(Find("DailyButton"));
        ASSERT_TRUE(WaitForMenu(MenuEnum::luckyWheel));
        Run(1.0);
    }
    // The drawn value for the next spins: the middle of slice `index` of equal chances.
    void DrawSlice(int index, int of) {
        wheel()->drawValue = [index, of](double total) { return total * (index + 0.5) / of; };
    }
    // Spins and lets it stop; the seconds it took.
    double SpinToRest() {
        Tap(Find("SpinButton"));
        EXPECT_EQ(wheel()->luckyWheelCondition, LuckyWheelEnum::spinning);
        double seconds = 0;
        float last = -1;
        while (wheel()->luckyWheelCondition == LuckyWheelEnum::spinning && seconds < 10) {
            const float angle = Find("Wheel")->rect().rotation();
            EXPECT_GE(angle, last);  // only ever forward
            last = angle;
            engine.Step(1.0 / 60);
            seconds += 1.0 / 60;
        }
        return seconds;
    }
    static std::string EightSlices() {
        return R"([{"type":1,"count":10,"chance":1},{"type":2,"count":1,"chance":1},{"type":1,"count":20,"chance":1},
                   {"type":1,"count":30,"chance":1},{"type":3,"count":1,"chance":1},{"type":1,"count":40,"chance":1},
                   {"type":4,"count":2,"chance":1},{"type":1,"count":50,"chance":1}])";
    }
};

TEST_F(LuckyWheelTest, TheSpinStopsWithTheDrawnSliceUnderThePointerAndPaysIt) {
    ToWheel(EightSlices());
    LuckyWheel* w = wheel();
    ASSERT_EQ(w->itemCreated_list.size(), 8u);
    // Colours cycle through the theme's slice colours.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w->itemCreated_list[i]->backgroundImage->color(), w->partColors[i % w->partColors.size()]);
    EXPECT_EQ(w->partColors.size(), 2u);

    DrawSlice(3, 8);
    engine::LogCapture log;
    const double seconds = SpinToRest();
    EXPECT_EQ(w->rewardIndex, 3);
    EXPECT_GE(seconds, 3.0);
    EXPECT_LE(seconds, 5.0 + 1.0 / 60);
    const float total = world().config.luckyWheel.angleSpin();
    const float turns = (total - 135.f) / 360.f;
    EXPECT_NEAR(turns, std::round(turns), 1e-3);
    EXPECT_GE(std::round(turns), 7);
    EXPECT_LE(std::round(turns), 9);
    // At rest the drawn slice stands at the pointer's angle (straight up, 0 degrees).
    const float slice3 =
        Find("Wheel")->rect().rotation() + w->itemCreated_list[3]->gameObject().rect().rotation();
    EXPECT_NEAR(std::remainder(slice3, 360.f), 0.f, 1e-3);
    EXPECT_TRUE(log.Contains(">>> Lucky Wheel start info.  targetAngle: "));

    const int before = coins()->coinPrefs();
    Tap(Find("SpinButton"));  // collect
    EXPECT_EQ(coins()->coinPrefs(), before + 30);
    EXPECT_EQ(FindComponent<Toast>("MessageToast")->currentToast, ToastEnum::rewardRecieved);
    EXPECT_EQ(info().stage(), DailyGameInfo::stage_max);
    EXPECT_EQ(info().dailyGameCondition, DailyGameEnum::done);
    // No advert can be shown: the wheel is done and leads back to the main menu.
    EXPECT_EQ(w->luckyWheelCondition, LuckyWheelEnum::finish);
    EXPECT_FALSE(Find("AdOffer")->activeSelf());
    Tap(Find("SpinButton"));
    EXPECT_TRUE(WaitForMenu(MenuEnum::main));
}

TEST_F(LuckyWheelTest, AWatchedAdvertGivesASecondSpinAndASecondPrize) {
    ToWheel(EightSlices(), true);
    WatchedAdverts adverts;
    wheel()->adManager_script = &adverts;
    DrawSlice(1, 8);  // one shuffle hint
    SpinToRest();
    Tap(Find("SpinButton"));
    EXPECT_EQ(wheel()->luckyWheelCondition, LuckyWheelEnum::ad);
    EXPECT_TRUE(Find("AdOffer")->activeSelf());
    const int before = coins()->coinPrefs();
    DrawSlice(7, 8);  // 50 coins
    Tap(Find("SpinButton"));
    EXPECT_EQ(adverts.placements, std::vector<std::string>{"luckyWheel"});
    EXPECT_EQ(wheel()->luckyWheelCondition, LuckyWheelEnum::spinning);
    EXPECT_FALSE(Find("AdOffer")->activeSelf());
    while (wheel()->luckyWheelCondition == LuckyWheelEnum::spinning) engine.Step(1.0 / 60);
    Tap(Find("SpinButton"));
    EXPECT_EQ(coins()->coinPrefs(), before + 50);
    EXPECT_EQ(wheel()->luckyWheelCondition, LuckyWheelEnum::finish);
    EXPECT_EQ(info().stage(), DailyGameInfo::stage_max);
    wheel()->adManager_script = nullptr;
}

TEST_F(LuckyWheelTest, AWheelWithoutAnyChanceLogsAnErrorGrantsNothingAndTheDayGoesOn) {
    ToMainMenu(12);
    for (const std::string& items :
         {std::string("[]"), std::string(R"([{"type":1,"count":99,"chance":0}])")}) {
        SCOPED_TRACE(items);
        engine::Preferences::Current().SetInt("stage_current", 1);
        info().CheckGame();
        OpenWheel(items, false);
        const int before = coins()->coinPrefs();
        engine::LogCapture log;
        Tap(Find("SpinButton"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no chance to draw one"));
        EXPECT_EQ(wheel()->luckyWheelCondition, LuckyWheelEnum::finish);
        EXPECT_EQ(coins()->coinPrefs(), before);
        EXPECT_EQ(info().stage(), DailyGameInfo::stage_max);
        Tap(Find("SpinButton"));
        ASSERT_TRUE(WaitForMenu(MenuEnum::main));
    }
}

}  // namespace
}  // namespace tilefall::test
