/*
 * Reorders a four-entry background list from configuration text and compares the outcome as one
 * string of names and lock levels. Each test feeds JSON to the remote group through Configure,
 * then calls ChangeOrder on the list that points to that group. The order of these calls matters,
 * because a reordering that has been applied is not repeated.
 */
#include "shell/BackgroundList.h"

#include <gtest/gtest.h>

#include "core/config/Background_RemoteConfigData.h"
#include "engine/Log.h"

namespace tilefall::test {
namespace {

class BackgroundListTest : public ::testing::Test {
  protected:
    BackgroundListTest() {
        const char* names[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; i++) {
            BackgroundClass entry;
            // The lock levels are 0, 5, 10 and 15, so Names shows whether a level stayed at its
            // position or moved with its background.
            entry.Name = names[i];
            entry.levelLock = 5 * i;
            list.backgroundList.push_back(entry);
        }
        list.backgroundRemote_data = &group;
    }
    void Configure(const std::string& text) { group.UpdateFromText(text); }
    std::string Names() const {
        std::string out;
        for (const auto& e : list.backgroundList) out += e.Name + std::to_string(e.levelLock) + " ";
        return out;
    }

    Background_RemoteConfigData group{"Background", "background_config"};
    BackgroundList list;
};

// Orders count from 1, so order 2 puts D at index 1 and B is lost. D also keeps its old place, and
// index 1 keeps its lock of 5.
TEST_F(BackgroundListTest, LockLevelsBelongToPositionsAndAPartialListDuplicates) {
    Configure(R"({"isBackgroundListRemote": true, "backgroundRemoteList": [{"name": "D", "order": 2}]})");
    engine::LogCapture log;
    list.ChangeOrder();
    EXPECT_EQ(Names(), "A0 D5 C10 D15 ");
    EXPECT_TRUE(list.isRefreshed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, ">>> Change Order. List count: 1"));

    // Values that come later in the same launch change nothing.
    Configure(R"({"backgroundRemoteList": [{"name": "A", "order": 4}]})");
    list.ChangeOrder();
    EXPECT_EQ(Names(), "A0 D5 C10 D15 ");
}

// B can only reach place 3 if names are looked up in the list as it was, since D and C have
// overwritten places 1 and 2 by then. The unknown name "Nope" leaves place 1 to D.
TEST_F(BackgroundListTest, AFullPermutationMovesEveryBackground) {
    Configure(R"({"isBackgroundListRemote": true, "backgroundRemoteList": [
        {"name": "D", "order": 1}, {"name": "C", "order": 2}, {"name": "B", "order": 3},
        {"name": "A", "order": 4}, {"name": "Nope", "order": 1}]})");
    list.ChangeOrder();
    EXPECT_EQ(Names(), "D0 C5 B10 A15 ");
}

TEST_F(BackgroundListTest, NothingHappensUntilTheConfigurationAsksForIt) {
    list.ChangeOrder();
    // A call without the remote flag must not count as the one reordering, or the configuration
    // that arrives next would be ignored.
    EXPECT_FALSE(list.isRefreshed);
    Configure(R"({"isBackgroundListRemote": true, "backgroundRemoteList": [{"name": "B", "order": 1}]})");
    list.ChangeOrder();
    EXPECT_EQ(Names(), "B0 B5 C10 D15 ");
}

// C is placed first, then order 9 does not fit four entries and ends the loop. A's valid order 3
// is never applied, so C stays at lock 10.
TEST_F(BackgroundListTest, AnOrderOutsideTheListStopsTheReorderingThere) {
    Configure(R"({"isBackgroundListRemote": true, "backgroundRemoteList": [
        {"name": "C", "order": 1}, {"name": "D", "order": 9}, {"name": "A", "order": 3}]})");
    engine::LogCapture log;
    list.ChangeOrder();
    EXPECT_EQ(Names(), "C0 B5 C10 D15 ");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "outside the list"));
}

}  // namespace
}  // namespace tilefall::test
