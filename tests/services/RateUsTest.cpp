// The rating prompt in the real game on the simulated clock: offered by the next-level button after
// the listed levels only, rated once for good, and no longer offered once it has been left without
// rating on two listed levels.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/GameWorld.h"
#include "core/config/RateUs_Remote.h"
#include "engine/GameObject.h"
#include "engine/HeadlessAppServices.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/I2Helper.h"
#include "play/Toast.h"
#include "services/RateUs.h"
#include "shell/ButtonManager.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

// Drives the prompt through taps on the real screens. A test calls EndLevel to reach the level-end
// screen and then PressNext, whose result tells whether the prompt came up or the game went on.
class RateUsTest : public GameLaunchFixture {
  protected:
    // The level-end screen of `level`, with the rating group listing `rateLevels`.
    void EndLevel(int level, const std::vector<int>& rateLevels) {
        // Only a call made outside MainScene launches the game and uses level. A later call in the
        // same test expects that the previous PressNext has already started the next level, so its
        // level argument merely names the one being played.
        if (ActiveScene() != "MainScene") {
            Launch();
            // Written after Launch but before StartButton is tapped, so that the start picks up
            // this level.
            engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", level);
            Run(3.1);
            ASSERT_TRUE(WaitForMenu(MenuEnum::main));
            Tap(Find("StartButton"));
        }
        ASSERT_TRUE(WaitForMenu(MenuEnum::game));
        // Set on each call and before the level is completed, so the list is in place when the
        // next button is pressed.
        world().config.rateUs.SetData(RateUs_Remote{rateLevels, "https://store.example/rate"});
        Run(0.6);
        ASSERT_TRUE(CompleteLevel());
        ASSERT_TRUE(WaitForMenu(MenuEnum::gameEnd));
        ASSERT_TRUE(WaitFor([this] { return Find("NextButton")->activeInHierarchy(); }));
        Run(0.5);
    }
    // Waits in simulated time, not real time: the condition is tested before each step of 0.1 s
    // and once more at the end, so the default 30 s means about 300 steps.
    template <class F>
    bool WaitFor(F done, double seconds = 30) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (done()) return true;
            Run(0.1);
        }
        return done();
    }
    // Returns the menu shown 0.6 s after the tap: rateUs when the prompt was offered, another one
    // when the game went on.
    MenuEnum PressNext() {
        Tap(Find("NextButton"));
        Run(0.6);
        return buttons()->currentMenu;
    }
    ButtonManager* buttons() { return FindComponent<ButtonManager>("Managers"); }
    RateUs* prompt() { return FindComponent<RateUs>("RateUs"); }
    static int Stored(const char* key) { return engine::Preferences::Current().GetInt(key); }
};

struct OfferCase {
    int level;
    bool offered;
    friend void PrintTo(const OfferCase& c, std::ostream* os) {
        *os << "level " << c.level << (c.offered ? " offered" : " not offered");
    }
};

class RateUsOfferTest : public RateUsTest, public ::testing::WithParamInterface<OfferCase> {};

// Launches the game anew for each case, with levels 5 and 12 listed.
TEST_P(RateUsOfferTest, TheNextButtonOffersThePromptAfterAListedLevelOnly) {
    EndLevel(GetParam().level, {5, 12});
    const MenuEnum after = PressNext();
    EXPECT_EQ(after == MenuEnum::rateUs, GetParam().offered);
    if (GetParam().offered) {
        EXPECT_TRUE(Find("RateUs")->activeInHierarchy()) << "the prompt is drawn";
    }
}

// 6 and 11 lie between the listed levels, right beside them, so a rule such as "from level 5 on"
// would fail here.
INSTANTIATE_TEST_SUITE_P(Levels, RateUsOfferTest,
                         ::testing::Values(OfferCase{5, true}, OfferCase{6, false}, OfferCase{11, false},
                                           OfferCase{12, true}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

TEST_F(RateUsTest, ThreeStarsAreRecordedOnceForGoodWithoutTheStorePage) {
    EndLevel(5, {5, 20});
    ASSERT_EQ(PressNext(), MenuEnum::rateUs);
    Tap(Find("RateSubmit"));
    Run(0.3);
    EXPECT_EQ(buttons()->currentMenu, MenuEnum::rateUs) << "no star chosen: only the stars animate";
    // Capturing starts after the submit without a star, so the line found below belongs to the
    // three-star rating.
    engine::LogCapture log;
    Tap(Find("RateStar3"));
    Tap(Find("RateSubmit"));
    Run(0.6);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Rate_LowStar"));
    EXPECT_EQ(Stored(RateUs::kRateDoneKey), 1);
    EXPECT_EQ(buttons()->currentMenu, MenuEnum::gameEnd);
    EXPECT_TRUE(app->openedUrls.empty()) << "fewer than five stars open nothing";
    EXPECT_TRUE(Find("MessageToast")->GetComponent<Toast>()->currentToast == ToastEnum::rateDone);
    EXPECT_NE(PressNext(), MenuEnum::rateUs) << "rated: the next level starts";
    EXPECT_FALSE(prompt()->RateUs_Availability(false));
}

TEST_F(RateUsTest, FiveStarsOpenTheStoresRatingPage) {
    EndLevel(5, {5});
    ASSERT_EQ(PressNext(), MenuEnum::rateUs);
    Tap(Find("RateStar5"));
    Tap(Find("RateSubmit"));
    Run(0.6);
    // Comparing the whole list also shows that the page was opened only once.
    EXPECT_EQ(app->openedUrls, std::vector<std::string>{"https://store.example/rate"});
    EXPECT_EQ(Stored(RateUs::kRateDoneKey), 1);
}

TEST_F(RateUsTest, LeftWithoutRatingOnTwoListedLevelsItIsNoLongerOffered) {
    // Consecutive levels, so that each press that goes on leads to another listed level.
    const std::vector<int> listed{5, 6, 7};
    EndLevel(5, listed);
    ASSERT_EQ(PressNext(), MenuEnum::rateUs);
    Tap(Find("RateLater"));
    Run(0.6);
    ASSERT_EQ(buttons()->currentMenu, MenuEnum::gameEnd);
    EXPECT_EQ(Stored(RateUs::kDismissedKey), 1);
    // Only one dismissal is stored here, so it is the rule for the same level that holds the
    // prompt back, not the limit of two.
    EXPECT_NE(PressNext(), MenuEnum::rateUs) << "left on this level: the next press goes on";

    EndLevel(6, listed);
    ASSERT_EQ(PressNext(), MenuEnum::rateUs);
    // Leaving with the back button counts as a dismissal just as RateLater does.
    Tap(Find("BackButton"));
    Run(0.6);
    EXPECT_EQ(Stored(RateUs::kDismissedKey), 2);
    EXPECT_NE(PressNext(), MenuEnum::rateUs);

    // Level 7 is listed and was never dismissed itself, so only the stored count of 2 can keep the
    // prompt away.
    EndLevel(7, listed);
    EXPECT_NE(PressNext(), MenuEnum::rateUs) << "left twice: not offered again";
    EXPECT_EQ(Stored(RateUs::kRateDoneKey), 0) << "isRateDone keeps its meaning: not rated";
    EXPECT_TRUE(prompt()->RateUs_Availability(true)) << "the player may still ask for it";
}

}  // namespace
}  // namespace tilefall::test
