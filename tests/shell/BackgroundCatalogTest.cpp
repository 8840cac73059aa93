/*
 * Loads the background catalogue the game ships and checks its unlock levels, names and picture
 * files, then feeds the theme parser damaged text. Both tests capture the log, because loading and
 * parsing report bad data there. The parser's result is also read from its return value and from
 * the arguments it fills in.
 */
#include "shell/BackgroundCatalog.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Log.h"

namespace tilefall::test {
namespace {

TEST(BackgroundCatalogTest, ShipsAtLeastEightBackgroundsUnlockingOverTheFirstHundredLevels) {
    engine::LogCapture log;
    const auto list = BackgroundCatalog::Load();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "background")) << "every shipped theme loads";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "background")) << "every colour is given";
    // Those that unlock by level; the high-contrast one is open to everyone and not one of them.
    std::vector<BackgroundClass> byLevel;
    int alwaysOpen = 0;
    for (const auto& entry : list) {
        if (entry.alwaysOpen)
            ++alwaysOpen;
        else
            byLevel.push_back(entry);
    }
    EXPECT_EQ(alwaysOpen, 1) << "the high-contrast background";
    // Stops the test here on a short list, because byLevel.back() below must not be called on an
    // empty vector.
    ASSERT_GE(byLevel.size(), 8u);
    EXPECT_EQ(list.front().levelLock, 0) << "the first background is open from the start";
    std::set<std::string> names;
    // Each lock must be strictly above the one before it, so no two themes open at the same level
    // and back() holds the highest lock for the range checks.
    for (std::size_t i = 1; i < byLevel.size(); i++)
        EXPECT_GT(byLevel[i].levelLock, byLevel[i - 1].levelLock);
    EXPECT_LE(byLevel.back().levelLock, 100);
    EXPECT_GE(byLevel.back().levelLock, 75) << "spread over the first hundred levels";
    for (const auto& entry : list) {
        names.insert(entry.Name);
        ASSERT_TRUE(entry.script);
        EXPECT_TRUE(
            std::filesystem::exists(BackgroundCatalog::DefaultFolder() / (entry.script->viewImage + ".svg")))
            << entry.Name;
    }
    EXPECT_EQ(names.size(), list.size());
}

// How readable each theme is, as the game draws it, is checked in tests/app/ThemeContrastTest.

TEST(BackgroundCatalogTest, DamagedThemesAreLeftOutWithAnError) {
    BackgroundInfoClass info;
    int lock = -1;
    std::string picture;
    engine::LogCapture log;
    EXPECT_FALSE(BackgroundCatalog::ParseTheme("{not json", "broken.json", info, lock, picture));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken.json"));
    // An unreadable colour does not reject the theme: "red" leaves the text white with a warning,
    // while the lock level and picture are still taken.
    EXPECT_TRUE(BackgroundCatalog::ParseTheme(
        R"({"Name": "X", "levelLock": 3, "viewImage": "v", "textColor": "red"})", "partial.json", info, lock,
        picture));
    EXPECT_EQ(lock, 3);
    EXPECT_EQ(picture, "v");
    EXPECT_EQ(info.textColor, engine::Color::White());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "partial.json"));
}

}  // namespace
}  // namespace tilefall::test
