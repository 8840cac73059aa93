/*
 * Checks the two analytics services by letting them write into a temporary folder and reading the
 * files back. A logged call becomes one JSON object on a line of its own, with a kind and the
 * fields of that kind. A service has to be opened on a file first; until that works, its events
 * are dropped. The Analytics object holds both services, can open them together and can pass one
 * design event to both.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/Analytics.h"
#include "tests/support/TempDir.h"

namespace platform {
namespace {

// Gives one parsed object per line, in file order. A line that is not valid JSON throws and so
// fails the test, and a file that cannot be opened gives an empty list. The tests call this while
// the sinks are still open, so a sink has to flush each line as it writes it.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

// Each test has sinks of its own, as each game session has.
class AnalyticsSinkTest : public ::testing::Test {
  protected:
    // Declared before the sinks, so the sinks are destroyed first, while the folder object still
    // exists.
    tilefall::test::TempDir dir;
    Analytics analytics;
};

TEST_F(AnalyticsSinkTest, MainServiceWritesOneLinePerCall) {
    // The folder "sub" has not been made, so Open has to create it.
    auto file = dir.path() / "sub" / "analytics_main.jsonl";
    MainAnalytics& main = analytics.main;
    ASSERT_TRUE(main.Open(file));
    main.LogEvent("Scene_MainMenu");
    main.LogEvent("appOpen_first", {{MainAnalytics::kTermParameter, "_RAC.250_PH.9"}});
    main.SetUserProperty("language", "English");

    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[0]["name"], "Scene_MainMenu");
    // Reading a missing key from a non-const json object gives null, which also counts as empty;
    // this line therefore accepts an empty object and an absent one alike.
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_EQ(lines[1]["parameters"]["term"], "_RAC.250_PH.9");
    EXPECT_EQ(lines[2]["kind"], "userProperty");
    EXPECT_EQ(lines[2]["value"], "English");
}

TEST_F(AnalyticsSinkTest, SecondServiceKeepsProgressionLevelsInOrder) {
    auto file = dir.path() / "analytics_second.jsonl";
    SecondAnalytics& second = analytics.second;
    ASSERT_TRUE(second.Open(file));
    second.NewDesignEvent("Play:NextLevelBtn");
    // One string stays one level: "Native_12" is not split at the underscore, while the next call
    // passes two levels and gets an array of two.
    second.NewProgressionEvent(SecondAnalytics::ProgressionStatus::Start, "Native_12");
    second.NewProgressionEvent(SecondAnalytics::ProgressionStatus::Complete, "Native", "12");
    second.NewResourceEvent(SecondAnalytics::ResourceFlow::Sink, "Coin", 60, "Gold", "Golds");

    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["name"], "Play:NextLevelBtn");
    EXPECT_EQ(lines[1]["levels"], nlohmann::json::array({"Native_12"}));
    EXPECT_EQ(lines[2]["status"], "Complete");
    EXPECT_EQ(lines[2]["levels"], nlohmann::json::array({"Native", "12"}));
    EXPECT_EQ(lines[3]["flow"], "Sink");
    EXPECT_EQ(lines[3]["amount"], 60);
}

TEST_F(AnalyticsSinkTest, ReopeningAppendsInsteadOfTruncating) {
    auto file = dir.path() / "analytics_main.jsonl";
    analytics.main.Open(file);
    analytics.main.LogEvent("a");
    // Opening the same file again, as a second session would, must keep the line "a"; a truncating
    // open would leave one line instead of two.
    analytics.main.Open(file);
    analytics.main.LogEvent("b");
    EXPECT_EQ(ReadLines(file).size(), 2u);
}

TEST_F(AnalyticsSinkTest, UnwritableFileDropsEventsWithOneWarning) {
    engine::LogCapture log;
    // A regular file stands where a folder would be needed, so the open fails whatever rights the
    // user running the test has.
    auto blocker = dir.path() / "blocker";
    std::ofstream(blocker) << "x";
    EXPECT_FALSE(analytics.second.Open(blocker / "analytics_second.jsonl"));
    analytics.second.NewDesignEvent("x");
    analytics.second.NewDesignEvent("y");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "analytics"), 2u);  // open + first drop
    // Dropped events do not count as written lines.
    EXPECT_EQ(analytics.second.File().LinesWritten(), 0u);
}

TEST_F(AnalyticsSinkTest, TheSessionsSinksOpenTogetherAndADesignEventReachesBoth) {
    // Given only the folder, Open picks the two file names itself.
    analytics.Open(dir.path());
    // The first name goes to the second service and the second name to the main one.
    analytics.LogDesignEvent("Play:NextLevelBtn", "NextLevelBtn");
    const auto main = ReadLines(dir.path() / "analytics_main.jsonl");
    const auto second = ReadLines(dir.path() / "analytics_second.jsonl");
    ASSERT_EQ(main.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(main[0]["name"], "NextLevelBtn");
    EXPECT_EQ(second[0]["kind"], "design");
    EXPECT_EQ(second[0]["name"], "Play:NextLevelBtn");
}

}  // namespace
}  // namespace platform
