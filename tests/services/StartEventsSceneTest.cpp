/*
 * Runs the ZorvoSegment and Segment components in a bare engine and reads back what they send
 * through an AnalyticsRig. A test seeds the clock and Preferences, adds a component, wires its
 * fields before the first engine step, and then lets simulated time pass, since start events and
 * user properties go out about a second late. Preferences hold the counts, totals and player id
 * that the sent texts are built from, so they must be seeded before the call that reads them.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "services/Segment.h"
#include "services/ZorvoSegment.h"
#include "tests/services/AnalyticsRig.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {
namespace {

using Z = ZorvoAnalyticEvents;

// The engine is declared last and so destroyed first: its components point at the rig and at the
// two live-instance slots, which must outlive them.
class StartEventsSceneTest : public ::testing::Test {
  protected:
    ServiceSlots slots;
    AnalyticsRig rig;
    engine::Ref<ZorvoSegment> liveZorvo;
    engine::Ref<Segment> liveSegment;
    engine::Engine engine;

    engine::Preferences& Prefs() { return engine::Preferences::Current(); }

    // With outsideStart true the start events wait for a call of StartEvents; with false the
    // component runs them itself. Copies made here share the liveZorvo slot, which is how a second
    // one finds the first.
    ZorvoSegment* AddZorvo(bool outsideStart) {
        auto* z = engine.scenes().GetActiveScene().CreateObject("Analytics")->AddComponent<ZorvoSegment>();
        z->outsideStart = outsideStart;
        z->events = &rig.events;
        z->liveInstance = &liveZorvo;
        return z;
    }
    Segment* AddSegment() {
        auto* s = engine.scenes().GetActiveScene().CreateObject("Segments")->AddComponent<Segment>();
        s->appTag = "android_g";
        s->analytics = &rig.analytics;
        s->liveInstance = &liveSegment;
        return s;
    }
};

// The stored count 3 becomes 4 and gives AO.4; the 23rd to the 25th is two days, giving RD.2 and
// the letters "ac"; 9:00 gives PH.9; and the first counted event of that day ends in 1, so FC is
// ac1.
TEST_F(StartEventsSceneTest, TheFourthOpenSendsTheTermTextOfItsDay) {
    rig.SetNow(DateTime::FromParts(2026, 12, 25, 9, 0));
    Z::StoreFirstOpenDate(DateTime::FromParts(2026, 12, 23, 8, 0));
    Prefs().SetInt(Z::kAppOpenCountKey, 3);
    Prefs().SetString(Z::kPlayerIdKey, "q7R2x");
    ZorvoSegment* zorvo = AddZorvo(true);
    engine.Step(0.02);
    zorvo->StartEvents("_RAC.250");
    // Nothing may be sent 0.9 s after StartEvents, and the event must be there at 1.1 s, which
    // pins the delay to about one second.
    engine.RunFor(0.9);
    EXPECT_TRUE(rig.MainEvents("appOpen_again").empty());
    engine.RunFor(0.2);
    const auto again = rig.MainEvents("appOpen_again");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["parameters"]["term"], "_RAC.250_AO.4_PC.0_RD.2_PH.9_FC.ac1_ID.q7R2x");
    EXPECT_EQ(rig.SecondLines().back()["name"], "appOpen_again");
    EXPECT_EQ(Prefs().GetInt(Z::kAppOpenCountKey), 4);
    EXPECT_EQ(Prefs().GetString("appTag"), "android_g");
}

TEST_F(StartEventsSceneTest, TheFirstOpenIsSentOnceAndASecondCopyRemovesItself) {
    rig.SetNow(DateTime::FromParts(2026, 12, 25, 17, 30));
    ZorvoSegment* zorvo = AddZorvo(true);
    engine.Step(0.02);
    // The second copy gets two steps to find the slot taken and be removed.
    AddZorvo(true);
    engine.Step(0.02);
    engine.Step(0.02);
    EXPECT_EQ(liveZorvo.get(), zorvo);
    // The first copy was created in the active scene and has moved to the persistent one, so
    // finding nothing in the active scene shows both the move and the removal of the second copy.
    EXPECT_EQ(engine.scenes().persistentScene().Find("Analytics"), &zorvo->gameObject());
    EXPECT_EQ(engine.scenes().GetActiveScene().Find("Analytics"), nullptr);
    zorvo->StartEvents("_RAC.250");
    // The repeated call must add neither a second event nor a second open to the count.
    zorvo->StartEvents("_RAC.250");
    engine.RunFor(1.5);
    const auto first = rig.MainEvents("appOpen_first");
    ASSERT_EQ(first.size(), 1u);
    const std::string term = first[0]["parameters"]["term"];
    // No player id was stored, so a random one is made and only its shape can be checked. 17:30
    // gives PH.17, and the first event on day 0 gives aa1.
    EXPECT_TRUE(std::regex_match(term, std::regex("_RAC\\.250_PH\\.17_FC\\.aa1_ID\\.[0-9a-zA-Z]{5}")))
        << term;
    EXPECT_TRUE(rig.MainEvents("appOpen_again").empty());
    EXPECT_EQ(Prefs().GetInt(Z::kAppOpenCountKey), 1);
    // A missing first-open date would read as 500 days, so 0 shows that the first open stored its
    // date.
    EXPECT_EQ(Z::RetuntionDay(), 0);
    bool tagged = false;
    for (const auto& line : rig.MainLines())
        tagged = tagged ||
                 (line["kind"] == "userProperty" && line["name"] == "appTag" && line["value"] == "android_g");
    EXPECT_TRUE(tagged);
}

// No caller supplies the leading term here, so "_XX.Empty" stands in its place. The comparison of
// rfind with 0 checks the beginning of the text only, because the player id at its end is random.
TEST_F(StartEventsSceneTest, WithoutTheStartUpComponentTheStartEventsRunByThemselves) {
    AddZorvo(false);
    engine.RunFor(1.2);
    const auto first = rig.MainEvents("appOpen_first");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(std::string(first[0]["parameters"]["term"]).rfind("_XX.Empty_PH.", 0), 0u);
}

TEST_F(StartEventsSceneTest, SegmentLevelsFollowTheCountOfAdverts) {
    Segment* segment = AddSegment();
    engine.Step(0.02);
    engine::LogCapture log;
    // The property each action set, in order.
    std::vector<std::string> levels;
    // One property is expected per advert, so the level set by advert n is at levels[n - 1].
    for (int n = 1; n <= 100; ++n) segment->SegmentControll(Segment::SegmentEnum::adWatch, 0);
    levels = rig.TrueProperties();
    ASSERT_EQ(levels.size(), 100u);
    // The rows sit on both sides of the steps: medium begins at 5, high at 10 and ultra at 100.
    const struct {
        int count;
        const char* property;
    } rows[] = {{1, "adWatch_normal"}, {4, "adWatch_normal"}, {5, "adWatch_medium"}, {9, "adWatch_medium"},
                {10, "adWatch_high"},  {99, "adWatch_high"},  {100, "adWatch_ultra"}};
    for (const auto& row : rows) EXPECT_EQ(levels[row.count - 1], row.property) << row.count;
    EXPECT_EQ(Prefs().GetInt("adWatch_segment"), 100);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "adWatch_ultra  count: 100"));
    // Nothing spent: the money total stays.
    EXPECT_FALSE(Prefs().HasKey("money_segment"));
    // Segment properties are set whatever the services' state.
    rig.services.Initialized = false;
    segment->SegmentControll(Segment::SegmentEnum::invite, 0);
    EXPECT_EQ(rig.TrueProperties().back(), "invite_normal");
}

// The total goes from 30, medium, to 30 + 80 = 110, ultra. The purchases are counted as well, yet
// the money property is the last one set. The TPC term reads the same stored total and writes it
// without decimals.
TEST_F(StartEventsSceneTest, APricedActionAddsToTheMoneyTotal) {
    Segment* segment = AddSegment();
    engine.Step(0.02);
    segment->SegmentControll(Segment::SegmentEnum::shopping, 30.f);
    EXPECT_EQ(rig.TrueProperties().back(), "money_medium");
    segment->SegmentControll(Segment::SegmentEnum::shopping, 80.f);
    EXPECT_EQ(rig.TrueProperties().back(), "money_ultra");
    EXPECT_FLOAT_EQ(Prefs().GetFloat("money_segment"), 110.f);
    EXPECT_EQ(Prefs().GetInt("shopping_segment"), 2);
    EXPECT_EQ(rig.events.ZorvoTermString(ZorvoTermEnum::TPC), "_TPC.110");
}

TEST_F(StartEventsSceneTest, TheAppTagAndTheLanguageAreSetASecondLater) {
    Segment* segment = AddSegment();
    engine.Step(0.02);
    segment->SetApp_language("Persian");
    engine.RunFor(0.5);
    // Still empty after half a second; both properties must have arrived by 1.1 s.
    EXPECT_TRUE(rig.MainLines().empty());
    engine.RunFor(0.6);
    bool tag = false, language = false;
    for (const auto& line : rig.MainLines()) {
        tag = tag || (line["name"] == "appTag" && line["value"] == "android_g");
        language = language || (line["name"] == "language" && line["value"] == "Persian");
    }
    EXPECT_TRUE(tag);
    EXPECT_TRUE(language);
}

}  // namespace
}  // namespace tilefall::test
