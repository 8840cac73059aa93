// The offers' rules that need no scene: package ids as preference keys, the countdown in both
// text directions, the windows of the timed packages and the shop badge's calendar days.
#include <gtest/gtest.h>

#include <memory>

#include "core/StoredDate.h"
#include "core/config/Shop_RemoteConfigData.h"
#include "economy/ShopBadgeManager.h"
#include "economy/SpecialPackageBtn.h"
#include "economy/SpecialPackageMenu.h"
#include "engine/Preferences.h"
#include "engine/WallClock.h"
#include "level/LevelNumbers.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {
namespace {

// The two strings of a's bracket the length limit: 64 characters pass, 65 do not. The last row
// ends in a letter that UTF-8 stores as two non-ASCII bytes, so being a letter is not enough to be
// accepted.
TEST(ShopOffersTest, PackageIdsAreLettersDigitsUnderscoresAndDashesUpTo64) {
    const struct {
        std::string id;
        bool valid;
    } cases[] = {
        {"early1", true},
        {"Winter_2026-b", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"", false},
        {"with space", false},
        {"semi;colon", false},
        {"../prefs", false},
        {"caf\xC3\xA9", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SpecialPackageMenu::ValidPackageId(c.id), c.valid) << c.id;
}

TEST(ShopOffersTest, TheCountdownReadsInBothDirections) {
    const SpecialPackageBtn::Words w{"Ends", "d", "h", "m", "s"};
    // 86400 + 7200 + 180 + 4 = 93784 seconds. Each unit gets a different digit, so swapped units
    // would show in the text.
    const long long oneOfEach = 86400 + 2 * 3600 + 3 * 60 + 4;
    EXPECT_EQ(SpecialPackageBtn::CountdownText(oneOfEach, w, false), "Ends :  1 d 2 h 3 m 4 s");
    // The pieces come in reverse order: each unit stands before its number, the title goes last,
    // and the double space stays between the colon and the largest unit.
    EXPECT_EQ(SpecialPackageBtn::CountdownText(oneOfEach, w, true), "s 4 m 3 h 2 d 1  : Ends");
    // Units at zero are left out; the seconds always show.
    EXPECT_EQ(SpecialPackageBtn::CountdownText(3600, w, false), "Ends :  1 h 0 s");
    EXPECT_EQ(SpecialPackageBtn::CountdownText(3600, w, true), "s 0 h 1  : Ends");
    // At zero the seconds are the only unit left, so the text never shrinks to the bare title.
    EXPECT_EQ(SpecialPackageBtn::CountdownText(0, w, false), "Ends :  0 s");
}

// The start counts as open and the end does not: 48 hours from noon on the 24th run up to, but not
// including, noon on the 26th.
TEST(ShopOffersTest, APackageIsOpenFromItsStartUntilItsHoursHavePassed) {
    const DateTime start = DateTime::FromParts(2026, 12, 24, 12);
    EXPECT_TRUE(SpecialPackageMenu::IsOpen(start, 48, start)) << "an early package presented now";
    EXPECT_TRUE(SpecialPackageMenu::IsOpen(start, 48, start.AddSeconds(1)));
    EXPECT_TRUE(SpecialPackageMenu::IsOpen(start, 48, start.AddHours(47.9)));
    EXPECT_FALSE(SpecialPackageMenu::IsOpen(start, 48, start.AddHours(48)));
    // Minus one hour is also less than 48, so checking the elapsed time against the upper limit
    // alone would open the package early.
    EXPECT_FALSE(SpecialPackageMenu::IsOpen(start, 48, start.AddHours(-1)));
}

TEST(ShopOffersTest, ATypeTwoBadgeComparesCalendarDates) {
    // Declared first, so it is destroyed last and the service slots return to their defaults after
    // the test has replaced the clock.
    ServiceSlots slots;
    auto clock = std::make_shared<engine::ManualWallClock>();
    engine::WallClock::Set(clock);
    Shop_RemoteConfigData shop{"Shop", "shop_config"};
    // With start level 1 and last level 5, the level condition is met in the loop below and the
    // dates alone decide.
    shop.UpdateFromText(R"({"shopBtnBadgeAppearanceStartLevel": 1, "shopBtnBadgeAppearanceType": 2,
                            "shopBtnBadgeLocation": 0})");
    LevelNumbers numbers;
    numbers.levelNum_last = 5;
    ShopBadgeManager badge;
    badge.shop_data = &shop;
    badge.levelNumbers = &numbers;
    // Neither elapsed hours nor the day of the year would do: 22 hours within one date give no
    // badge, 65 minutes across midnight do, and day 1 follows day 365.
    const struct {
        DateTime cleared, now;
        bool shows;
    } cases[] = {
        {DateTime::FromParts(2026, 12, 31, 20), DateTime::FromParts(2027, 1, 1, 8),
         true},  // day 365 -> day 1
        {DateTime::FromParts(2026, 12, 31, 1), DateTime::FromParts(2026, 12, 31, 23), false},
        {DateTime::FromParts(2026, 3, 10, 23), DateTime::FromParts(2026, 3, 11, 0, 5), true},
        {DateTime::FromParts(2027, 2, 1), DateTime::FromParts(2026, 12, 1), false},  // cleared "later"
    };
    for (const auto& c : cases) {
        engine::Preferences::Current().SetString(ShopBadgeManager::kLastShowKey,
                                                 StoredDate::Write(c.cleared));
        // The rows hold local times but the clock takes an instant, so the zone's offset comes
        // off: at +03:30, 08:00 is set as 04:30 UTC. Without this, 00:05 would fall on the
        // previous date in a zone west of UTC.
        clock->SetNow(c.now.ToSystemFromUtc() -
                      std::chrono::seconds(DateTime::UtcOffsetSeconds(c.now.ToSystemFromUtc())));
        EXPECT_EQ(badge.canShowBadge(), c.shows) << c.cleared.ToString() << " -> " << c.now.ToString();
    }
    numbers.levelNum_last = 0;
    EXPECT_FALSE(badge.canShowBadge()) << "below the start level";
}

}  // namespace
}  // namespace tilefall::test
