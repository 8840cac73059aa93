/*
 * Drives the launched game headless through its first seconds and first taps. Time advances only
 * through the fixture's calls, so each check holds for one moment on the game's clock and moving a
 * Run shifts all the later ones. The first test steps through loading itself, while the others
 * start from the main menu.
 */
#include <gtest/gtest.h>

#include "app/GameWorld.h"
#include "core/FirebaseManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "level/Level.h"
#include "shell/ButtonManager.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

using StartUpSceneTest = GameLaunchFixture;

TEST_F(StartUpSceneTest, TheLoadingBarRunsTwoSecondsThenTheMainMenuOpens) {
    engine::LogCapture log;
    Launch();
    Run(1.0);
    ASSERT_EQ(ActiveScene(), "LoadingScene");
    // Without a remote source the start-up still runs both passes, on the built-in values.
    auto* firebase = FindComponent<FirebaseManager>("FirebaseManager");
    ASSERT_NE(firebase, nullptr);
    EXPECT_EQ(firebase->passesRun(), 2);
    auto* bar = FindComponent<engine::Image>("ProgressFill");
    ASSERT_NE(bar, nullptr);
    // At 1.0 s an even two-second fill would stand at 0.5; the expected 0.305 to 0.345 shows that
    // the bar fills unevenly.
    EXPECT_NEAR(bar->fillAmount(), 0.325f, 0.02f);
    // These two runs bracket the scene change: still loading at 1.9 s, in the main scene at 2.1 s.
    Run(0.9);
    EXPECT_EQ(ActiveScene(), "LoadingScene");
    Run(0.2);
    EXPECT_EQ(ActiveScene(), "MainScene");
    Run(0.9);
    auto* buttons = FindComponent<ButtonManager>("Managers");
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::main);
    EXPECT_TRUE(Find("MainMenu")->activeSelf());
    EXPECT_FALSE(Find("GamePlay")->activeSelf());
    EXPECT_TRUE(Find("StartButton")->activeSelf());
    EXPECT_EQ(FindComponent<engine::Text>("StartCaption")->text(), "Play");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0u);
}

TEST_F(StartUpSceneTest, TheStartButtonOpensTheCurrentLevel) {
    LaunchToMainMenu();
    Tap(Find("StartButton"));
    auto* buttons = FindComponent<ButtonManager>("Managers");
    // Read straight after the tap, while the menu is still gameStart; a longer run here could find
    // it already at game.
    EXPECT_EQ(buttons->currentMenu, MenuEnum::gameStart);
    EXPECT_TRUE(Find("GamePlay")->activeSelf());
    EXPECT_FALSE(Find("MainMenu")->activeSelf());
    EXPECT_EQ(world().levelHolder.currentLevel().levelNumber, 1);
    EXPECT_EQ(world().levelNumbers.levelNum_current, 1);
}

TEST_F(StartUpSceneTest, SettingsOpenFromTheMainMenuAndTheBackKeyCloses) {
    LaunchToMainMenu();
    Tap(Find("SettingButton"));
    auto* buttons = FindComponent<ButtonManager>("Managers");
    EXPECT_EQ(buttons->currentMenu, MenuEnum::setting);
    EXPECT_TRUE(Find("Setting")->activeSelf());
    // The key is held for 0.05 s and then released for 0.05 s, so frames see both states.
    engine.input().SetBackKey(true);
    Run(0.05);
    engine.input().SetBackKey(false);
    Run(0.05);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::main);
    EXPECT_FALSE(Find("Setting")->activeSelf());
    // Back on an open card must only close it, not also ask the app to quit.
    EXPECT_FALSE(app->quitRequested);
}

}  // namespace
}  // namespace tilefall::test
