/*
 * Puts coins into and takes them out of the counter on a small rig instead of the whole game. Each
 * change goes to the balance and the "coin" preference at once, while the counter's text follows
 * either directly or when the flying coin arrives. A test that needs a certain stored balance
 * writes it after building the rig and before adding the counter and stepping, so that the counter
 * starts from it. The player info tests read the same preference without any counter.
 */
#include "economy/CoinInfo.h"

#include <gtest/gtest.h>

#include <limits>

#include "economy/CoinSplash.h"
#include "economy/PlayerInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SqlitePreferences.h"
#include "engine/Text.h"
#include "tests/support/CoinRig.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();

TEST(CoinInfoTest, FreshInstallShowsTheStartBalanceAndAStoredOneSurvivesAFetch) {
    CoinRig rig(nullptr, 120);
    rig.AddCounter();
    rig.Step();
    EXPECT_EQ(rig.coins->coin_value, 120);
    EXPECT_EQ(rig.counterText->text(), "120");

    // A fetch with a new start balance applies while nothing is stored yet.
    rig.helpButton.UpdateFromText(R"({"coin_start": 300})");
    EXPECT_EQ(rig.coins->coin_value, 300);

    // The first change stores a balance, 300 - 50 = 250, and from then on a fetched start balance
    // no longer has any effect.
    rig.coins->Coin_ChangeInstant(-50);
    rig.helpButton.UpdateFromText(R"({"coin_start": 900})");
    EXPECT_EQ(rig.coins->coin_value, 250);
    EXPECT_EQ(engine::Preferences::Current().GetInt("coin"), 250);
}

// One signed change to a stored balance; the expected value must come out the same in memory, in
// the preferences and on the counter.
struct ChangeCase {
    int start;
    int change;
    int expected;
};

class CoinChangeTest : public ::testing::TestWithParam<ChangeCase> {};

// The balance stays within [0, largest int]: spending past zero stops at zero, a huge grant
// saturates instead of wrapping to a negative sum.
TEST_P(CoinChangeTest, BalanceIsClampedAndStored) {
    const ChangeCase c = GetParam();
    CoinRig rig;
    engine::Preferences::Current().SetInt("coin", c.start);
    rig.AddCounter();
    rig.Step();
    rig.coins->Coin_ChangeInstant(c.change);
    EXPECT_EQ(rig.coins->coin_value, c.expected);
    EXPECT_EQ(engine::Preferences::Current().GetInt("coin"), c.expected);
    EXPECT_EQ(rig.counterText->text(), std::to_string(c.expected));
}

// Spending 100 of 100 lands exactly on zero and 101 would go below it. From five under the largest
// int, adding 100 would overflow by 95 and stays at the limit instead. The smallest int is tried
// because its negation does not fit in an int.
INSTANTIATE_TEST_SUITE_P(Changes, CoinChangeTest,
                         ::testing::Values(ChangeCase{100, 25, 125}, ChangeCase{100, -100, 0},
                                           ChangeCase{100, -101, 0}, ChangeCase{0, 0, 0},
                                           ChangeCase{kMax - 5, 100, kMax}, ChangeCase{kMax, kMax, kMax},
                                           ChangeCase{10, std::numeric_limits<int>::min(), 0}));

// The sign of the price does not matter, so callers may pass a cost as a negative change. Asking
// never spends anything, and each refusal writes one log line.
TEST(CoinInfoTest, EnoughComparesAgainstThePriceMagnitudeAndLogsWhenShort) {
    CoinRig rig;
    engine::Preferences::Current().SetInt("coin", 30);
    rig.AddCounter();
    rig.Step();
    engine::LogCapture log;
    EXPECT_TRUE(rig.coins->Coin_isEnough(30));
    EXPECT_TRUE(rig.coins->Coin_isEnough(-30));
    EXPECT_FALSE(log.Contains("** NOT enough coin **"));
    EXPECT_FALSE(rig.coins->Coin_isEnough(31));
    // The magnitude of the smallest int is one more than the largest int, so it has to count as
    // unaffordable rather than overflow into a small or negative price.
    EXPECT_FALSE(rig.coins->Coin_isEnough(std::numeric_limits<int>::min()));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "** NOT enough coin **"), 2u);
    EXPECT_EQ(rig.coins->coin_value, 30);
}

TEST(CoinInfoTest, CounterBoxWidensWithTheNumberOfDigits) {
    CoinRig rig;
    rig.AddCounter();
    rig.Step();
    // Up to three digits the box is 260 wide and each further digit adds 30, so 10000 with five
    // digits gives 320. The 5 comes last to show that the box also shrinks again.
    const std::pair<int, float> cases[] = {{999, 260.f}, {1000, 290.f}, {10000, 320.f}, {5, 260.f}};
    for (auto [balance, width] : cases) {
        rig.coins->coin_value = balance;
        rig.coins->Coin_setText();
        EXPECT_FLOAT_EQ(rig.box->rect().sizeDelta().x, width) << balance;
        EXPECT_FLOAT_EQ(rig.box->rect().sizeDelta().y, 110.f);
    }
}

TEST(CoinInfoTest, FlightAddsAtOnceAndTheCounterShowsTheCoinsWhenTheyArrive) {
    CoinRig rig;
    rig.AddCounter();
    rig.Step();
    rig.coins->Coin_IncreaseSplash({500.f, 300.f}, 50);
    EXPECT_EQ(rig.coins->coin_value, 300);
    EXPECT_EQ(engine::Preferences::Current().GetInt("coin"), 300);
    // The text still shows the old 250 although 300 is already stored, so a game closed during the
    // flight loses nothing.
    EXPECT_EQ(rig.counterText->text(), "250");
    EXPECT_EQ(rig.splashText->text(), "+50");
    EXPECT_TRUE(rig.splash->gameObject().activeSelf());

    // The checks fall 0.45, 0.95 and 1.25 seconds after the launch, each within a different phase
    // of the flight.
    rig.engine.RunFor(0.45);  // growing, then settling at the start
    EXPECT_EQ(rig.splash->coinCondition, CoinEnum::start);
    EXPECT_EQ(rig.counterText->text(), "250");
    rig.engine.RunFor(0.5);  // moving
    EXPECT_EQ(rig.splash->coinCondition, CoinEnum::move);
    EXPECT_EQ(rig.counterText->text(), "250");
    rig.engine.RunFor(0.3);  // arrived at the icon
    EXPECT_EQ(rig.splash->coinCondition, CoinEnum::end);
    EXPECT_EQ(rig.counterText->text(), "300");
    const engine::Vec2 at = rig.splash->rectTransform().position(), icon = rig.icon->rect().position();
    EXPECT_NEAR(at.x, icon.x, 0.01f);
    EXPECT_NEAR(at.y, icon.y, 0.01f);

    rig.engine.RunFor(1.7);  // half a second, then one more before it hides
    EXPECT_FALSE(rig.splash->gameObject().activeSelf());
}

TEST(CoinInfoTest, ASecondFlightRestartsTheCoinAndBothAmountsCount) {
    CoinRig rig;
    rig.AddCounter();
    rig.Step();
    rig.coins->Coin_IncreaseSplash({0.f, 0.f}, 10);
    // The first coin is still on its way, so its 10 coins are in the balance but not yet on the
    // counter.
    rig.engine.RunFor(0.7);
    rig.coins->Coin_IncreaseSplash({0.f, 0.f}, 0);
    EXPECT_EQ(rig.splash->coinCondition, CoinEnum::start);
    // A flight of zero coins carries no label, not "+0".
    EXPECT_EQ(rig.splashText->text(), "");
    rig.engine.RunFor(3.0);
    // 250 + 10 + 0: restarting the coin does not drop the amount of the flight it cut short.
    EXPECT_EQ(rig.counterText->text(), "260");
    EXPECT_FALSE(rig.splash->gameObject().activeSelf());
}

TEST(CoinInfoTest, BalanceSurvivesARestartWithTheSamePreferencesFile) {
    TempDir dir;
    const auto file = dir.path() / "prefs.db";
    {
        // The inner block destroys this rig before the file is opened again, and does so without
        // running the flight, so the 75 coins must have been stored at launch.
        CoinRig rig(engine::SqlitePreferences::Open(file));
        rig.AddCounter();
        rig.Step();
        rig.coins->Coin_IncreaseSplash({0.f, 0.f}, 75);
    }
    // The start balance of 999 would show if the file were not read; 250 + 75 = 325 must win over
    // it.
    CoinRig again(engine::SqlitePreferences::Open(file), 999);
    again.AddCounter();
    again.Step();
    EXPECT_EQ(again.coins->coin_value, 325);
    EXPECT_EQ(again.counterText->text(), "325");
    EXPECT_EQ(PlayerInfo().ExtraInfo(), "_RAC.325");
}

TEST(CoinInfoTest, DamagedNegativeBalanceReadsAsZeroWithAWarning) {
    CoinRig rig;
    engine::Preferences::Current().SetInt("coin", -40);
    // The capture begins before the counter is added, since the warning comes while the stored
    // balance is being read.
    engine::LogCapture log;
    rig.AddCounter();
    rig.Step();
    EXPECT_EQ(rig.coins->coin_value, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "negative"));
}

// No counter is added here, so with nothing stored the 250 is the player info's own fallback, and
// a stored value replaces it.
TEST(PlayerInfoTest, ReportsTheStoredBalanceOr250) {
    CoinRig rig;
    EXPECT_EQ(PlayerInfo().coinPrefs(), 250);
    EXPECT_EQ(PlayerInfo().ExtraInfo(), "_RAC.250");
    engine::Preferences::Current().SetInt("coin", 7);
    EXPECT_EQ(PlayerInfo().ExtraInfo(), "_RAC.7");
}

}  // namespace
}  // namespace tilefall::test
