/*
 * Checks how dates are stored as text and read back. Write produces ISO text with the zone offset;
 * Read also accepts older forms, turns any stated offset into local time and returns no value for
 * text it can't use, where ReadOr gives a fallback and logs a warning. Local time depends on the
 * process's zone, so the fixture fixes it before each case and restores it, with the wall clock,
 * afterwards.
 */
#include "core/StoredDate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/Log.h"
#include "engine/WallClock.h"

namespace tilefall {
namespace {

// Runs each case in a fixed zone (Tehran: +03:30, no daylight saving since 2022) and puts the
// process's zone back afterwards.
class StoredDateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Copied into a string at once, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* tz = std::getenv("TZ")) saved_ = tz, hadZone_ = true;
        setenv("TZ", "Asia/Tehran", 1);
        // Makes the C library take up the changed TZ value.
        tzset();
    }
    void TearDown() override {
        // An unset TZ isn't the same as an empty one, so the two cases are restored differently.
        if (hadZone_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        engine::WallClock::Set(nullptr);
    }

  private:
    std::string saved_;
    bool hadZone_ = false;
};

TEST_F(StoredDateTest, WritesIsoWithTheOffsetAndReadsItBack) {
    const DateTime local = DateTime::FromParts(2026, 12, 25, 9, 30, 5);
    const std::string text = StoredDate::Write(local);
    EXPECT_EQ(text, "2026-12-25T09:30:05+03:30");
    EXPECT_EQ(StoredDate::Read(text), local);
}

TEST_F(StoredDateTest, ReadsEveryKnownForm) {
    // All forms name this moment: 18:00:05Z plus 3:30 is 21:30:05, and 14:00:05-04:00 is that same
    // 18:00:05 in UTC.
    const DateTime expected = DateTime::FromParts(2026, 12, 25, 21, 30, 5);
    const char* forms[] = {
        "2026-12-25T21:30:05+03:30",  // ours
        "2026-12-25T18:00:05Z",       // the same moment in UTC
        "2026-12-25T14:00:05-04:00",  // written in another zone
        "2026-12-25T21:30:05+0330",
        "2026-12-25T21:30:05",    // no zone: the device's local time
        "12/25/2026 9:30:05 PM",  // older culture forms
        "12/25/2026 21:30:05",       "25.12.2026 21:30:05", "25/12/2026 21:30:05", "2026/12/25 21:30:05",
    };
    for (const char* form : forms) EXPECT_EQ(StoredDate::Read(form), expected) << form;
    // 12 AM is hour 0, not hour 12.
    EXPECT_EQ(StoredDate::Read("12/25/2026 12:00:00 AM"), DateTime::FromParts(2026, 12, 25, 0, 0, 0));
    // Seconds may be missing and then count as 0.
    EXPECT_EQ(StoredDate::Read("25.12.2026 21:30"), DateTime::FromParts(2026, 12, 25, 21, 30, 0));
}

TEST_F(StoredDateTest, DamagedTextsGiveTheFallbackWithAWarning) {
    // Well-shaped text with impossible parts must fail too: month 13, 31 February, 13 PM, an
    // offset of 99 hours. So must non-ASCII digits and text left over after a valid date.
    const char* damaged[] = {"",
                             "yesterday",
                             "2026-13-01T00:00:00",
                             "31/02/2026 10:00:00",
                             "12/25/2026 13:00:00 PM",
                             "2026-12-25T10:00:00+99:00",
                             "۱۴۰۵/۱۰/۰۴ ۱۰:۰۰:۰۰",
                             "12/25/2026 9:30:05 PM trailing"};
    for (const char* text : damaged) EXPECT_FALSE(StoredDate::Read(text).has_value()) << text;

    engine::LogCapture capture;
    const DateTime fallback = DateTime::FromParts(2020, 1, 1);
    EXPECT_EQ(StoredDate::ReadOr("lastDailyGame", "garbage", fallback), fallback);
    EXPECT_TRUE(capture.Contains("lastDailyGame: unreadable date \"garbage\"; using 2020-01-01T00:00:00"));
}

TEST_F(StoredDateTest, NowFollowsTheInstalledWallClock) {
    auto clock = std::make_shared<engine::ManualWallClock>();
    engine::WallClock::Set(clock);
    const DateTime before = DateTime::Now();
    // More than a day, so the local date changes whatever time the clock started at.
    clock->Advance(26 * 3600.0);
    EXPECT_NEAR(DateTime::Now().SecondsSince(before), 26 * 3600.0, 0.001);
}

}  // namespace
}  // namespace tilefall
