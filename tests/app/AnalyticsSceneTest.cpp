/*
 * Plays the real game with analytics writing to a temporary folder, then checks the lines that
 * reached the main sink. The file is read afresh for each count, so a count reflects what has been
 * written by that moment. One test follows a first start through two levels, the other switches
 * analytics off and expects silence.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "app/GameWorld.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "shell/AnalyticsChoice.h"
#include "shell/ButtonManager.h"
#include "tests/support/GameLaunchFixture.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

class AnalyticsSceneTest : public GameLaunchFixture {
  protected:
    TempDir dir;
    // Opened in the constructor, before a test launches the game, so that the launch's own events
    // land in the folder.
    AnalyticsSceneTest() { session.analytics().Open(dir.path()); }

    // The main sink's lines, as text.
    std::vector<std::string> MainLines() const {
        std::vector<std::string> lines;
        std::ifstream in(dir.path() / "analytics_main.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Counts lines, not occurrences: a line holding the fragment twice adds one. The quotes inside
    // the fragments keep a name from matching a longer one.
    std::size_t Count(const std::string& fragment) const {
        std::size_t n = 0;
        for (const auto& line : MainLines()) n += line.find(fragment) != std::string::npos;
        return n;
    }
};

TEST_F(AnalyticsSceneTest, AStartSendsTheFirstOpenOnceASecondAfterTheMainScene) {
    LaunchToMainMenu();
    // Runs past the one-second delay of the first-open event.
    Run(1.5);
    EXPECT_EQ(Count("\"app_open\""), 1u);
    EXPECT_EQ(Count("\"Scene_MainMenu\""), 1u);
    ASSERT_EQ(Count("\"appOpen_first\""), 1u);
    std::smatch m;
    std::string all;
    for (const auto& line : MainLines()) all += line + "\n";
    // The digits after "_PH." and the five characters after "_ID." may vary; the rest of the term
    // has to match literally.
    ASSERT_TRUE(std::regex_search(
        all, m, std::regex("\"term\":\"(_RAC\\.250_PH\\.[0-9]{1,2}_FC\\.aa1_ID\\.[0-9a-zA-Z]{5})\"")))
        << all;
    EXPECT_EQ(engine::Preferences::Current().GetInt("appOpenCount"), 1);
    EXPECT_EQ(Count("\"name\":\"language\",\"time\""), 1u);
    EXPECT_EQ(Count("\"value\":\"English\""), 1u);
    EXPECT_EQ(Count("\"name\":\"appTag\""), 2u);  // from the segments and the start events
    EXPECT_TRUE(engine::Preferences::Current().HasKey("firstOpen_date"));
    Tap(Find("StartButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    EXPECT_EQ(Count("\"Scene_GamePlay\""), 1u);
    // The next level opens the game screen again.
    ASSERT_TRUE(CompleteLevel());
    ASSERT_TRUE(WaitForMenu(MenuEnum::gameEnd));
    Run(6.0);
    Tap(Find("NextButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    EXPECT_EQ(Count("\"Scene_GamePlay\""), 2u);
}

TEST_F(AnalyticsSceneTest, TheSettingsSwitchTurnsAnalyticsOffForGood) {
    LaunchToMainMenu();
    Run(1.5);
    Tap(Find("SettingButton"));
    ASSERT_TRUE(Find("Setting")->activeSelf());
    Tap(Find("AnalyticsRow")->FindChild("Toggle"));
    EXPECT_FALSE(AnalyticsChoice::IsOn());
    EXPECT_EQ(engine::Preferences::Current().GetInt(AnalyticsChoice::kOffKey), 1);
    EXPECT_FALSE(world().analytics.Enabled());
    // Taken after the switch, so lines written up to then do not count against the silence checked
    // below.
    const std::size_t before = MainLines().size();
    Tap(Find("Setting")->FindChild("Card")->FindChild("Close"));
    // Entering the game would otherwise log "Scene_GamePlay", which makes the unchanged line count
    // meaningful.
    Tap(Find("StartButton"));
    Run(3.0);
    EXPECT_EQ(MainLines().size(), before);
    EXPECT_EQ(Count("\"Scene_GamePlay\""), 0u);
}

}  // namespace
}  // namespace tilefall::test
