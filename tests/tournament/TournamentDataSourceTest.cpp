/*
 * Checks how a tournament draws its rivals, scores and ranks them, sets prizes and hands over to
 * the next tournament. The fixture puts a source with a settable window on an in-memory store and
 * a clock that moves only through Pass, so elapsed minutes are exact and stored keys can be read
 * or spoiled directly. Tests of scores and state first call tournamentPlayers to draw the field,
 * then change state or time and call updatePlayers. The last test stands apart and covers the
 * parsing of a remote start date.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/StoredDate.h"
#include "core/config/Tournament_Remote.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/WallClock.h"
#include "tests/support/ServiceSlots.h"
#include "tournament/TournamentDataSourceBase.h"

namespace tilefall::test {
namespace {

// A tournament whose remote window the test sets.
class WindowSource : public TournamentDataSourceBase {
  public:
    // The overrides below read these fields at each call, so a test can announce another window in
    // the middle of a run.
    DateTime start;
    int duration = 0;

  protected:
    std::string TournamentTitleSource() override { return {}; }
    std::string TournamentButtonTitleSource() override { return {}; }
    std::optional<DateTime> startDateTimeSource() override { return start; }
    std::optional<int> durationInMinutesSource() override { return duration; }
    std::optional<engine::Color> DialogTitleColorSource() override { return std::nullopt; }
    std::optional<engine::Color> DialogDescriptionColorSource() override { return std::nullopt; }
    std::optional<engine::Color> DialogOkBtnColorSource() override { return std::nullopt; }
};

class TournamentDataSourceTest : public ::testing::Test {
  protected:
    ServiceSlots slots;
    TournamentDataSourceTest() {
        // Both services are installed before RunningSince, because it measures the start from the
        // current time.
        engine::Preferences::SetCurrent(store);
        engine::WallClock::Set(clock);
        for (int i = 0; i < 8; ++i) source.Avatars.push_back("avatar_" + std::to_string(i));
        source.ItemSprites_Others = {"gold", "silver", "bronze", "prize", "plain"};
        source.ItemSprites_Own = {"gold_own", "silver_own", "bronze_own", "prize_own", "plain_own"};
        source.random.seed(7);
        // One hour of the two has gone, so Pass(61) puts the time at minute 121 and ends the
        // tournament.
        RunningSince(60, 120);
    }
    // A remote window that started `minutesAgo` minutes ago and lasts `duration` minutes.
    void RunningSince(double minutesAgo, int duration) {
        source.start = DateTime::Now().AddMinutes(-minutesAgo);
        source.duration = duration;
    }
    void Pass(double minutes) { clock->Advance(minutes * 60); }

    std::shared_ptr<engine::MemoryPreferences> store = std::make_shared<engine::MemoryPreferences>();
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    WindowSource source;
    engine::Preferences& prefs = *store;
};

TEST_F(TournamentDataSourceTest, NinetyNineRivalsTakeThePoolWithItsDuplicatesAndNineMore) {
    const std::vector<FakePlayer>& rivals = source.tournamentPlayers();
    ASSERT_EQ(rivals.size(), 99u);
    const std::vector<std::string> pool = source.playerNames();
    ASSERT_EQ(pool.size(), 90u);
    std::map<std::string, int> expected, drawn;
    // Wrapping the index counts the first nine names of the pool once more: 90 + 9 = 99. Comparing
    // tallies leaves the order of the draw free.
    for (std::size_t i = 0; i < 99; ++i) ++expected[pool[i % pool.size()]];
    for (const FakePlayer& p : rivals) ++drawn[p.name];
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(expected.size(), 64u) << "64 distinct names";
    std::map<std::string, int> avatars;
    for (const FakePlayer& p : rivals) {
        ++avatars[p.avatar];
        EXPECT_GE(p.startPoints, 1);
        EXPECT_LE(p.startPoints, 19);
        EXPECT_GE(p.growthRates, 0.01 - 1e-6);
        EXPECT_LE(p.growthRates, 1.0 + 1e-6);
        EXPECT_FALSE(p.own);
    }
    EXPECT_EQ(avatars.size(), 8u);
    for (const char* key : {"Tournament01_playersNames", "Tournament01_playersAvatars"})
        EXPECT_EQ(prefs.GetIntArray(key).size(), 99u) << key;
    EXPECT_EQ(prefs.GetFloatArray("Tournament01_playersRates").size(), 99u);

    // A new process reads the same field back from the store.
    WindowSource again;
    // With the same window the stored field belongs to this source's tournament too. Its generator
    // is not given the seed 7, so equal rivals point to the store and not to a repeated draw.
    again.Avatars = source.Avatars;
    again.start = source.start;
    again.duration = source.duration;
    const std::vector<FakePlayer>& loaded = again.tournamentPlayers();
    ASSERT_EQ(loaded.size(), 99u);
    for (std::size_t i = 0; i < 99; ++i) {
        EXPECT_EQ(loaded[i].name, rivals[i].name);
        EXPECT_EQ(loaded[i].startPoints, rivals[i].startPoints);
    }
}

TEST_F(TournamentDataSourceTest, ScoresRunBelowTheStartBeforeItAndFreezeAtTheEnd) {
    RunningSince(-30, 120);  // starts in half an hour
    source.tournamentPlayers();
    source.updatePlayers();
    // Keyed by name, start points and rate, since names repeat in the pool. The comparison then
    // does not depend on the order of the list.
    const auto snapshot = [&] {
        std::map<std::string, std::vector<int>> points;
        for (const FakePlayer& p : source.tournamentPlayers())
            points[p.name + std::to_string(p.startPoints) + std::to_string(p.growthRates)].push_back(
                p.points);
        return points;
    };
    bool below = false;
    for (const FakePlayer& p : source.tournamentPlayers()) {
        // The cast cuts towards zero: a rate of 0.5 gives -15, 0.05 gives -1.5 and so -1, and 0.02
        // changes nothing. That is why one rival below its start is enough for the check after the
        // loop.
        EXPECT_EQ(p.points, p.startPoints + static_cast<int>(-30 * p.growthRates)) << p.name;
        below = below || p.points < p.startPoints;
    }
    EXPECT_TRUE(below) << "before the start the elapsed time is negative";

    // From 30 minutes before the start this lands exactly on minute 120, where a rate of 0.5 has
    // added 60 points.
    Pass(30 + 120);  // the end
    source.updatePlayers();
    const auto atEnd = snapshot();
    for (const FakePlayer& p : source.tournamentPlayers())
        EXPECT_EQ(p.points, p.startPoints + static_cast<int>(120 * p.growthRates));
    Pass(600);
    source.updatePlayers();
    EXPECT_EQ(snapshot(), atEnd) << "scores freeze at the end";
}

TEST_F(TournamentDataSourceTest, RanksCountThePlayerAmongTheRivals) {
    source.tournamentPlayers();
    // After 60 minutes a rival has at least 1 and at most 19 + 60 = 79 points, so 100000 must come
    // first and -1 must come last of 100.
    source.myPoints(100000);
    source.updatePlayers();
    EXPECT_EQ(source.myCurrentRank, 1);
    EXPECT_EQ(source.tournamentPlayers().size(), 99u) << "the player's entry leaves the list again";
    source.myPoints(-1);
    source.updatePlayers();
    EXPECT_EQ(source.myCurrentRank, 100);
    const auto& rivals = source.tournamentPlayers();
    EXPECT_TRUE(std::is_sorted(rivals.begin(), rivals.end(),
                               [](const FakePlayer& a, const FakePlayer& b) { return a.points > b.points; }));
}

TEST_F(TournamentDataSourceTest, PrizesAndRowBackgroundsByRank) {
    struct Case {
        int rank;
        int coins;
        const char* other;
        const char* own;
    };
    // Ranks 4 and 6 are the two ends of the band that pays 200, and 7 is the first rank without a
    // prize. The sprite lists hold one entry for each of the first three ranks, one for the band
    // and one for the rest.
    for (const Case& c : {Case{1, 2000, "gold", "gold_own"}, Case{2, 1500, "silver", "silver_own"},
                          Case{3, 1000, "bronze", "bronze_own"}, Case{4, 200, "prize", "prize_own"},
                          Case{6, 200, "prize", "prize_own"}, Case{7, 0, "plain", "plain_own"},
                          Case{100, 0, "plain", "plain_own"}}) {
        EXPECT_EQ(source.getCoins(c.rank), c.coins) << c.rank;
        EXPECT_EQ(source.getSprite(c.rank, false), c.other) << c.rank;
        EXPECT_EQ(source.getSprite(c.rank, true), c.own) << c.rank;
    }
    EXPECT_EQ(source.MaxAwardRank(), 6);
}

TEST_F(TournamentDataSourceTest, ResultShownReadsTrueForAPlayerWhoNeverJoinedOnceNothingRuns) {
    EXPECT_FALSE(source.ResultShown()) << "a running tournament has no result yet";
    source.ResultShown(true);
    EXPECT_FALSE(prefs.HasKey("Tournament01_ResultShown")) << "written only when nothing runs";
    Pass(61);
    EXPECT_FALSE(source.canShown());
    // No key was written above, so the answer comes from the player never having joined and not
    // from a stored flag.
    EXPECT_TRUE(source.ResultShown()) << "never joined: no result to offer";
    EXPECT_TRUE(source.Ended());
}

TEST_F(TournamentDataSourceTest, ANewStartKeepsAJoinedUnseenTournamentUntilItsResultIsShown) {
    // The field is drawn first, because drawing a new one sets the points back to 0 and would wipe
    // the 12.
    source.tournamentPlayers();
    source.FirstTime(false);
    source.myPoints(12);
    const DateTime oldStart = source.startDateTime();
    Pass(61);  // the old one has ended; a new one is announced and runs
    RunningSince(10, 300);
    // The kept start comes from its stored text, so the expected value makes the same trip through
    // Write and Read.
    EXPECT_EQ(source.startDateTime(), StoredDate::Read(StoredDate::Write(oldStart)));
    EXPECT_EQ(source.durationInMinutes(), 120);
    source.updatePlayers();
    EXPECT_EQ(source.myPoints(), 12) << "the old result is still to be seen";
    EXPECT_FALSE(source.ResultShown());

    source.ResultShown(true);  // the ranking page showed the final ranking
    // The remote window takes over as soon as the result is marked as shown. The player's own
    // state is read after the updatePlayers below, which begins the new tournament.
    EXPECT_EQ(source.durationInMinutes(), 300);
    EXPECT_TRUE(source.canShown());
    source.updatePlayers();
    EXPECT_EQ(source.myPoints(), 0) << "the new tournament starts afresh";
    EXPECT_TRUE(source.FirstTime());
    EXPECT_FALSE(source.ResultShown());
    EXPECT_EQ(source.myLastRank(), 100);
}

TEST_F(TournamentDataSourceTest, AnUnreadableStoredStartCountsAsAnotherTournament) {
    source.tournamentPlayers();
    source.FirstTime(false);
    source.myPoints(9);
    prefs.SetString("Tournament01_LastStartDate", "the day after tomorrow");
    engine::LogCapture log;
    // Without a readable start the joined tournament cannot be held back for its result, so the
    // remote start applies at once.
    EXPECT_EQ(source.startDateTime(), source.start);
    source.updatePlayers();
    EXPECT_EQ(source.myPoints(), 0);
    EXPECT_TRUE(source.FirstTime());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot be read"));
    EXPECT_EQ(StoredDate::Read(prefs.GetString("Tournament01_LastStartDate")),
              StoredDate::Read(StoredDate::Write(source.start)));
}

TEST_F(TournamentDataSourceTest, AStaleShortRivalListIsDrawnAfresh) {
    // Three stored rivals instead of 99 make the saved field unusable, and the points saved with
    // it go too.
    prefs.SetIntArray("Tournament01_playersNames", {1, 2, 3});
    prefs.SetInt("Tournament01_myPoints", 5);
    EXPECT_EQ(source.tournamentPlayers().size(), 99u);
    EXPECT_EQ(source.myPoints(), 0);
}

TEST_F(TournamentDataSourceTest, TheDefaultNicknameIsGuestAndSevenDigits) {
    const std::string name = TournamentDataSourceBase::myName();
    ASSERT_EQ(name.size(), 13u);
    // The prefix with its underscore takes 6 characters and the number 7, which makes 13. The
    // first digit is a zero, and the digit check starts at index 6.
    EXPECT_EQ(name.substr(0, 7), "Guest_0");
    EXPECT_TRUE(std::all_of(name.begin() + 6, name.end(), [](char c) { return c >= '0' && c <= '9'; }));
    EXPECT_EQ(TournamentDataSourceBase::myName(), name) << "kept once made";
}

TEST_F(TournamentDataSourceTest, TextsAreTheDataSourcesWithParametersAndLineBreaks) {
    EXPECT_EQ(source._RewardDialogDescription, "You placed 1 of 50\r\nCollect your prize!");
    EXPECT_EQ(source.RewardDialogDescription(), "You placed 1 of 50\nCollect your prize!");
    // A name without a value leaves its placeholder in the text as it was.
    const auto params = [](std::string_view name) -> std::optional<std::string> {
        if (name == "Tournament_MyRank") return "3";
        return std::nullopt;
    };
    EXPECT_EQ(TournamentDataSourceBase::Substitute("{[Tournament_MyRank]} of {[Other]}", params),
              "3 of {[Other]}");
    EXPECT_EQ(source.TournamentTitle(), "STAR TOURNAMENT");
    EXPECT_EQ(source.DialogTitleColor(), (engine::Color{1, 0, 0, 1}));
}

TEST(TournamentRemoteTest, AStartWithAnOffsetIsThatInstantAndOneWithoutIsLocalTime) {
    Tournament_Remote withOffset, local;
    from_json(
        nlohmann::ordered_json::parse(R"({"durationInMinutes":5,"startDateTime":"2026-12-25T10:00:00Z"})"),
        withOffset);
    from_json(
        nlohmann::ordered_json::parse(R"({"durationInMinutes":5,"startDateTime":"2026-12-25T10:00:00"})"),
        local);
    EXPECT_EQ(local.startDateTime, DateTime::FromParts(2026, 12, 25, 10));
    const DateTime utc = DateTime::FromParts(2026, 12, 25, 10);
    // The parts are taken as UTC and turned into local time. On a machine two hours ahead of UTC
    // this start is 12:00, while the one without an offset stays at 10:00.
    EXPECT_EQ(withOffset.startDateTime, DateTime::FromSystem(utc.ToSystemFromUtc()));
}

}  // namespace
}  // namespace tilefall::test
