/*
 * Checks the registry that owns all configuration groups and loads their built-in values from JSON
 * files. The first tests use the shipped files and check that the groups are complete, have
 * distinct keys and hold values the game can work with. The last one loads from a temporary folder
 * with missing and broken files, where each failing group falls back to zero values and logs one
 * error, without stopping the others.
 */
#include "core/config/RemoteConfigRegistry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <set>

#include "engine/Log.h"
#include "tests/support/TempDir.h"

namespace tilefall {
namespace {

TEST(RemoteConfigRegistryTest, EveryGroupOnceWithItsOwnKeyAndReadableBuiltIns) {
    RemoteConfigRegistry registry;
    engine::LogCapture log;
    EXPECT_EQ(registry.LoadBuiltIns(), 0);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
    // The order counts too: the loop below compares the holder's list with these names by
    // position, so a new group must be added here in the same place.
    const std::vector<std::string> names{
        "Ad",          "Background",        "DailyGame",  "Gameplay",   "HelpButton",
        "Invite",      "LocalNotification", "LuckyWheel", "MsgMenu",    "RateUs",
        "Shop",        "SpecialPackage",    "StoreInfo",  "ThemeOffer", "Tournament",
        "UpdateSheet", "VideoPlayer"};
    ASSERT_EQ(registry.holder.list.size(), names.size());
    std::set<std::string> keys;
    for (std::size_t i = 0; i < names.size(); i++) {
        EXPECT_EQ(registry.holder.list[i]->name(), names[i]);
        EXPECT_EQ(registry.Find(names[i]), registry.holder.list[i]);
        // Equal keys collapse in the set, so the size check below fails if two groups share one.
        keys.insert(registry.holder.list[i]->remote_key);
        // Loading built-in values doesn't count as a fetch.
        EXPECT_FALSE(registry.holder.list[i]->isFetched);
    }
    EXPECT_EQ(keys.size(), names.size());
    EXPECT_EQ(registry.Find("Nope"), nullptr);
}

TEST(RemoteConfigRegistryTest, BuiltInValuesAreUsable) {
    RemoteConfigRegistry registry;
    registry.LoadBuiltIns();
    const Gameplay_Remote& g = registry.gameplay.data();
    for (const auto* list : {&g.moveProbabilities_LastVer, &g.moveProbabilities_LastVer_Start}) {
        EXPECT_GE(list->size(), 4u);
        // Only the first four entries are summed. With all of them at zero, no move would have any
        // weight.
        EXPECT_GT(std::accumulate(list->begin(), list->begin() + 4, 0), 0);
    }
    for (const auto* list : {&g.moveProbabilities_LastHor, &g.moveProbabilities_LastHor_Start}) {
        EXPECT_GE(list->size(), 3u);
        EXPECT_GT(std::accumulate(list->begin(), list->begin() + 3, 0), 0);
    }
    EXPECT_GE(g.maxStackColumns, 7);
    EXPECT_LE(g.maxStackColumns, 9);
    EXPECT_GE(g.maxStackRows, 9);
    EXPECT_LE(g.maxStackRows, 13);
    EXPECT_LT(g.topBoardMinCellSize_default, g.topBoardMaxCellSize_default);
    // At most a fifth of a width of 1080, which is 216.
    EXPECT_LE(g.topBoardMaxCellSize_earlyLevels, 1080 / 5);
    const HelpButton_Remote& h = registry.helpButton.data();
    EXPECT_GT(h.shuffle_Count + h.topHelp_Count + h.bottomHelp_Count, 0);
    EXPECT_GT(h.coin_start, 0);
    // Only the total has to be positive; single items may have a chance of 0.
    float chances = 0;
    for (const auto& item : registry.luckyWheel.data().itemList) chances += item.chance;
    EXPECT_GT(chances, 0.f);
}

TEST(RemoteConfigRegistryTest, MissingOrBrokenFilesGiveZeroValuesAndOneErrorEach) {
    test::TempDir dir;
    // Three kinds of file: valid JSON with a wrong type, text that isn't JSON, and a good one. The
    // other 14 groups have no file at all.
    std::ofstream(dir.path() / "Gameplay.json") << "{\"maxStackRows\": \"tall\"}";
    std::ofstream(dir.path() / "Ad.json") << "{ not json";
    std::ofstream(dir.path() / "RateUs.json") << R"({"rateLevels": [3, 9]})";
    RemoteConfigRegistry registry;
    engine::LogCapture log;
    // Counts the failures: 17 groups less the one good file, so 14 missing plus 2 broken.
    EXPECT_EQ(registry.LoadBuiltIns(dir.path()), 16);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "built-in configuration"), 16u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "maxStackRows: expected an integer"));
    EXPECT_EQ(registry.gameplay.data().maxStackRows, 0);
    EXPECT_EQ(registry.ad.data().rewardCoin, 0);
    // The good file is loaded even though others failed.
    EXPECT_EQ(registry.rateUs.data().rateLevels, (std::vector<int>{3, 9}));
}

}  // namespace
}  // namespace tilefall
