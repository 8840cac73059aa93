/*
 * Checks the texts that ZorvoAnalyticEvents builds and the events it sends, without an engine or
 * scene. Its state lives in Preferences: first-open date, open count, player id, and the daily
 * event count with the day it belongs to. The tests seed these and the rig's clock, make a call,
 * and compare the result with the rig's main and second lines. Clock and first-open date come
 * before the call, since the day number is worked out from both.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/StoredDate.h"
#include "engine/Preferences.h"
#include "engine/SecureRandom.h"
#include "tests/services/AnalyticsRig.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {
namespace {

using Z = ZorvoAnalyticEvents;

class ZorvoAnalyticEventsTest : public ::testing::Test {
  protected:
    ServiceSlots slots;
    AnalyticsRig rig;
    engine::Preferences& Prefs() { return engine::Preferences::Current(); }
    // The random source is shared by the whole process, so a byte sequence set by one test must
    // not reach the next.
    ~ZorvoAnalyticEventsTest() override { engine::SecureRandom::UseSystem(); }
};

TEST_F(ZorvoAnalyticEventsTest, EveryTermWritesItsNameAndValue) {
    rig.SetNow(DateTime::FromParts(2026, 12, 25, 14, 5));
    // Opened first late on the 23rd: day 2 counts from that day's midnight.
    Z::StoreFirstOpenDate(DateTime::FromParts(2026, 12, 23, 23, 0));
    Prefs().SetInt(Z::kAppOpenCountKey, 4);
    Prefs().SetFloat("money_segment", 12.5f);
    Prefs().SetInt("shopping_segment", 3);
    Prefs().SetString(Z::kPlayerIdKey, "a1B2c");
    // The stored day 2 matches the current day, so the count of 3 still holds and FC gives "ac3";
    // building the term does not raise it.
    Prefs().SetInt(Z::kCountKey, 3);
    Prefs().SetInt(Z::kRetentionDayKey, 2);
    rig.events.gameplayResult_string = "W";
    // Every row is given "pack", but only CPC uses it. The value 11 matches none of the terms
    // above it and falls back to its number with "Null".
    const struct {
        ZorvoTermEnum term;
        const char* text;
    } rows[] = {
        {ZorvoTermEnum::GR, "_GR.W"},      {ZorvoTermEnum::PH, "_PH.14"},
        {ZorvoTermEnum::RD, "_RD.2"},      {ZorvoTermEnum::AO, "_AO.4"},
        {ZorvoTermEnum::CPC, "_CPC.pack"}, {ZorvoTermEnum::TPC, "_TPC.12.5"},
        {ZorvoTermEnum::SC, "_SC.3"},      {ZorvoTermEnum::HV, "_HV.2"},
        {ZorvoTermEnum::PC, "_PC.0"},      {ZorvoTermEnum::ID, "_ID.a1B2c"},
        {ZorvoTermEnum::FC, "_FC.ac3"},    {static_cast<ZorvoTermEnum>(11), "_11.Null"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(rig.events.ZorvoTermString(row.term, "pack"), row.text) << static_cast<int>(row.term);
}

// The letters are the day in base 52, a to z and then A to Z. Day 53 is 1 * 52 + 1, "bb"; day 51
// is "aZ"; day 2703 is 51 * 52 + 51, "ZZ", the last that fits. Later days and a negative count or
// day give "null".
TEST_F(ZorvoAnalyticEventsTest, TheDailyCountTextNamesTheDayInTwoLetters) {
    const struct {
        int count, day;
        const char* text;
    } rows[] = {{3, 0, "aa3"},     {1, 53, "bb1"},    {7, 51, "aZ7"},  {1, 2703, "ZZ1"},
                {1, 2704, "null"}, {1, 9000, "null"}, {-1, 0, "null"}, {0, -1, "null"}};
    for (const auto& row : rows) EXPECT_EQ(Z::DailyCountText(row.count, row.day), row.text) << row.day;
}

TEST_F(ZorvoAnalyticEventsTest, ThePlayerIdIsMadeOnceFromTheSixtyTwoCharacters) {
    EXPECT_EQ(Prefs().GetString(Z::kPlayerIdKey, "empty"), "empty");
    // Bytes 0, 61, 10, 36 and 35 pick "0", "Z", "a", "A" and "z".
    const std::vector<std::uint8_t> bytes = {0, 61, 10, 36, 35};
    engine::SecureRandom::UseSequence(bytes);
    EXPECT_EQ(Z::PlayerID(), "0ZaAz");
    // These bytes would make "11111", so the unchanged id shows that it is read from Preferences
    // and not made again.
    engine::SecureRandom::UseSequence({1, 1, 1, 1, 1});
    EXPECT_EQ(Z::PlayerID(), "0ZaAz");
    EXPECT_EQ(Prefs().GetString(Z::kPlayerIdKey), "0ZaAz");
}

// The third event comes only 15.5 hours after the first open but past midnight, so it falls on day
// 1: the letters go from "aa" to "ab" and the count starts again at 1. FC and ID are added even
// when the given term is empty.
TEST_F(ZorvoAnalyticEventsTest, CountedEventsCountPerRetentionDayAndCarryTheirTerms) {
    rig.SetNow(DateTime::FromParts(2026, 12, 25, 10, 0));
    Z::StoreFirstOpenDate(DateTime::FromParts(2026, 12, 25, 9, 0));
    Prefs().SetString(Z::kPlayerIdKey, "abcde");
    rig.events.LogEvent("Play:one", "one", "_X.1");
    rig.events.LogEvent("Play:two", "two", "_X.2");
    rig.SetNow(DateTime::FromParts(2026, 12, 26, 0, 30));
    rig.events.LogEvent("Play:three", "three", "");
    EXPECT_EQ(rig.MainEvents("one").at(0)["parameters"]["term"], "_X.1_FC.aa1_ID.abcde");
    EXPECT_EQ(rig.MainEvents("two").at(0)["parameters"]["term"], "_X.2_FC.aa2_ID.abcde");
    EXPECT_EQ(rig.MainEvents("three").at(0)["parameters"]["term"], "_FC.ab1_ID.abcde");
    const auto second = rig.SecondLines();
    ASSERT_EQ(second.size(), 3u);
    // The second service gets the first argument as the name, while the main one gets the second
    // argument.
    EXPECT_EQ(second[0]["name"], "Play:one");
    EXPECT_EQ(second[2]["name"], "Play:three");
}

TEST_F(ZorvoAnalyticEventsTest, BeforeTheServicesAreInitialisedNothingIsSentOrCounted) {
    rig.services.Initialized = false;
    rig.events.LogEvent("a", "a", "");
    rig.events.Firebase_UserProperty("appTag", "android_g");
    EXPECT_TRUE(rig.MainLines().empty());
    EXPECT_TRUE(rig.SecondLines().empty());
    // The count key must be absent, not merely 0: a dropped event leaves no trace in the daily
    // count.
    EXPECT_FALSE(Prefs().HasKey(Z::kCountKey));
}

TEST_F(ZorvoAnalyticEventsTest, TheFirstOpenDateIsInvariantTextAndOlderCultureFormsStillRead) {
    rig.SetNow(DateTime::FromParts(2026, 12, 25, 10, 0));
    Z::StoreFirstOpenDate(DateTime::FromParts(2026, 12, 23, 23, 0));
    const std::string stored = Prefs().GetString(Z::kFirstOpenKey);
    // Compares up to the seconds only; what follows them is left open.
    EXPECT_EQ(stored.substr(0, 19), "2026-12-23T23:00:00");
    EXPECT_EQ(StoredDate::Read(stored), DateTime::FromParts(2026, 12, 23, 23, 0));
    // Month first with AM/PM, day first with dots, and year first: each must read as the 23rd, two
    // days before the clock's 25th.
    for (const char* older : {"12/23/2026 11:00:00 PM", "23.12.2026 23:00:00", "2026/12/23 23:00:00"}) {
        Prefs().SetString(Z::kFirstOpenKey, older);
        EXPECT_EQ(Z::RetuntionDay(), 2) << older;
    }
    // Missing: read as 500 days back.
    Prefs().DeleteKey(Z::kFirstOpenKey);
    EXPECT_EQ(Z::RetuntionDay(), 500);
}

}  // namespace
}  // namespace tilefall::test
