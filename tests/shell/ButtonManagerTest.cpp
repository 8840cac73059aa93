/*
 * Moves between menus and checks which screens are active, where back leads, how the bar buttons
 * fade, which music plays and when the app quits. The fixture's Go switches menus, and Run or Step
 * lets time pass where a fade or key press needs frames. ButtonManager keeps the current and the
 * last menu, and most results here follow from that pair. The last test turns one menu entry into
 * an overlay, which leaves the screen under it awake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "tests/shell/MenuFixture.h"

namespace tilefall::test {
namespace {

using ButtonManagerTest = MenuFixture;

TEST_F(ButtonManagerTest, ShowsTheNextMenuObjectAndHidesTheLastOne) {
    Go(MenuEnum::setting);
    EXPECT_FALSE(mainObject->activeSelf());
    EXPECT_TRUE(settingObject->activeSelf());
    EXPECT_EQ(buttons->currentMenu, MenuEnum::setting);
    EXPECT_EQ(buttons->lastMenu, MenuEnum::main);
}

// Main is the exception to the rule that opening the current menu does nothing. The switch runs
// again, but the object to hide is also the one to show, so it has to stay active.
TEST_F(ButtonManagerTest, OpeningMainOnMainRunsTheSwitchAgainWithoutHiding) {
    engine::LogCapture log;
    Go(MenuEnum::main);
    Run(0.6);
    EXPECT_TRUE(log.Contains("<< menu are the SAME >>"));
    EXPECT_TRUE(mainObject->activeSelf());
    EXPECT_TRUE(Visible(start));
    EXPECT_TRUE(Visible(setting));
}

TEST_F(ButtonManagerTest, OpeningTheCurrentMenuAgainDoesNothing) {
    Go(MenuEnum::setting);
    Go(MenuEnum::setting);
    EXPECT_EQ(buttons->lastMenu, MenuEnum::main);
}

// The missing object is met twice, first as the menu to show and then as the one to hide. Neither
// may stop the other half of the switch.
TEST_F(ButtonManagerTest, AMenuWithoutObjectLogsAndStillHidesTheLastOne) {
    engine::LogCapture log;
    Go(MenuEnum::levels);
    EXPECT_TRUE(log.Contains("<< current menu object : levels is EMPTY >>"));
    EXPECT_FALSE(mainObject->activeSelf());
    Go(MenuEnum::main);
    EXPECT_TRUE(log.Contains("<< last menu object : levels is EMPTY >>"));
    EXPECT_TRUE(mainObject->activeSelf());
}

TEST_F(ButtonManagerTest, AMenuWithoutEntryIsRefusedAndNothingChanges) {
    Go(MenuEnum::setting);
    Run(0.6);
    for (MenuEnum refused : {MenuEnum::invite, MenuEnum::tournament}) {  // no entries
        // A new capture for each refused menu, so the second one cannot pass on the message of the
        // first.
        engine::LogCapture log;
        Go(refused);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(MenuName(refused))));
        EXPECT_EQ(buttons->currentMenu, MenuEnum::setting);
        // The last menu must survive the refusal as well, because going back depends on it.
        EXPECT_EQ(buttons->lastMenu, MenuEnum::main);
        EXPECT_TRUE(settingObject->activeSelf());
        Run(0.6);
        EXPECT_TRUE(Visible(backButton)) << "the way back stays";
    }
}

// The shop was opened from main. The first step back leads to afterShop and the second to main, so
// the origin has to be remembered across both.
TEST_F(ButtonManagerTest, LeavingTheScreenAfterTheShopReturnsWhereTheShopWasOpened) {
    Go(MenuEnum::shop);
    buttons->BackMenu();
    EXPECT_EQ(buttons->currentMenu, MenuEnum::afterShop);
    buttons->BackMenu();
    EXPECT_EQ(buttons->currentMenu, MenuEnum::main);
}

// A path of menus opened one after another from main, and the menu expected after a single step
// back.
struct BackCase {
    std::vector<MenuEnum> path;
    MenuEnum expected;
};

TEST_F(ButtonManagerTest, BackGoesWhereItsTableSays) {
    const std::vector<BackCase> cases{
        {{MenuEnum::setting}, MenuEnum::main},
        {{MenuEnum::gameStart}, MenuEnum::main},
        {{MenuEnum::gameStart, MenuEnum::game}, MenuEnum::main},
        {{MenuEnum::gameStart, MenuEnum::game, MenuEnum::gameEnd}, MenuEnum::gameEnd},
        {{MenuEnum::background}, MenuEnum::main},
        {{MenuEnum::luckyWheel}, MenuEnum::main},
        {{MenuEnum::shop}, MenuEnum::afterShop},
        {{MenuEnum::setting, MenuEnum::levels}, MenuEnum::setting},
        {{MenuEnum::gameStart, MenuEnum::game, MenuEnum::gameEnd, MenuEnum::rateUs}, MenuEnum::gameEnd},
    };
    for (const BackCase& c : cases) {
        // All cases share one manager, so each starts from main again. Otherwise the end of one
        // case would decide the last menu of the next.
        Go(MenuEnum::main);
        for (MenuEnum m : c.path) Go(m);
        buttons->BackMenu();
        EXPECT_EQ(buttons->currentMenu, c.expected) << "after " << MenuName(c.path.back());
    }
}

TEST_F(ButtonManagerTest, BarButtonsFadeInAndOutWithTheirMenus) {
    Go(MenuEnum::main);
    Run(0.6);
    ASSERT_TRUE(Visible(start));
    Go(MenuEnum::setting);
    Run(0.1);
    EXPECT_GT(Alpha(start), 0.f);  // still fading out
    EXPECT_LT(Alpha(start), 1.f);
    // By 0.25 seconds after the switch the old buttons are gone. The back button is only checked
    // 0.3 seconds later, when its own fade in is over.
    Run(0.15);
    EXPECT_TRUE(Hidden(start));
    EXPECT_TRUE(Hidden(setting));
    Run(0.3);
    EXPECT_TRUE(Visible(backButton));
    EXPECT_FALSE(backButton->gameObject().activeSelf()) << "an idle controller sleeps";
}

TEST_F(ButtonManagerTest, AShownButtonAskedToShowAgainDoesNotFlicker) {
    Go(MenuEnum::main);
    Run(0.6);
    Go(MenuEnum::main);
    // Looks at every frame, because a button that vanished for one frame would be back by the time
    // of a single check at the end.
    for (int i = 0; i < 10; ++i) {
        engine.Step(1.0 / 60);
        EXPECT_TRUE(Visible(start));
    }
}

TEST_F(ButtonManagerTest, HidingAHiddenButtonDoesNotFlashIt) {
    Run(0.5);
    ASSERT_TRUE(Hidden(backButton));
    // The button is already hidden. A fade out that began from full opacity would show it in the
    // very next frame, which is the one checked here.
    buttons->ActiveButton_solo(buttonEnum::back, false);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(Hidden(backButton));
}

// The music follows the menu that is opened: gameStart brings the play music, levels leaves the
// clip alone, and main brings the menu music back.
TEST_F(ButtonManagerTest, PlayMusicStartsWithALevelAndMenuMusicReturnsOnMain) {
    Run(0.1);
    EXPECT_EQ(music->clip->name, "music_main");
    Go(MenuEnum::gameStart);
    EXPECT_EQ(music->clip->name, "music_game");
    Go(MenuEnum::game);
    Go(MenuEnum::levels);
    EXPECT_EQ(music->clip->name, "music_game") << "the level list keeps the play music";
    Go(MenuEnum::main);
    EXPECT_EQ(music->clip->name, "music_main");
}

TEST_F(ButtonManagerTest, ThemeRecolouringStoresTheNameTileColour) {
    BackgroundInfoClass info;
    // Half green is 127.5 of 255 and is rounded up to 128, hex 80. Cutting it off would store 7F.
    info.btnGameColor = engine::Color{1.f, 0.5f, 0.f, 1.f};
    engine::LogCapture log;
    buttons->ColorController(info);
    EXPECT_EQ(engine::Preferences::Current().GetString("gameNameColor"), "FF8000");
    // In this fixture the call also logs an error about the confetti, and the colour is stored all
    // the same.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "** check confetti number"));
}

TEST_F(ButtonManagerTest, BackKeyGoesBackAndQuitsOnTheMainMenu) {
    Go(MenuEnum::setting);
    // The key is held for one frame and released for the next, so that the following press counts
    // as a new one.
    engine.input().SetBackKey(true);
    engine.Step(1.0 / 60);
    engine.input().SetBackKey(false);
    engine.Step(1.0 / 60);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::main);
    EXPECT_FALSE(app->quitRequested);

    Go(MenuEnum::gameStart);
    Go(MenuEnum::game);
    Go(MenuEnum::gameEnd);
    engine.input().SetBackKey(true);
    engine.Step(1.0 / 60);
    engine.input().SetBackKey(false);
    engine.Step(1.0 / 60);
    // Back has no target on the end screen, so the key leaves the menu where it is.
    EXPECT_EQ(buttons->currentMenu, MenuEnum::gameEnd);

    // The key only asks the app to quit on the main menu, so the test returns there before
    // pressing it again.
    Go(MenuEnum::gameStart);
    Go(MenuEnum::main);
    engine.input().SetBackKey(true);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(app->quitRequested);
}

}  // namespace
}  // namespace tilefall::test

namespace tilefall::test {
namespace {

// Counts how often its object is woken. A screen switched off and on within one menu change looks
// untouched by activeSelf, but the count would rise.
struct EnableCounter : engine::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

TEST_F(ButtonManagerTest, AnOverlayMenuShowsOverItsScreenWhichStaysAwake) {
    engine::GameObject* prompt = engine.scenes().GetActiveScene().CreateObject("Prompt");
    prompt->SetActive(false);
    // Gives the existing rateUs entry an object and marks it as an overlay. This has to be done
    // before that menu is opened.
    for (MenuClass& m : buttons->menuList)
        if (m.menuCondition == MenuEnum::rateUs) {
            m.menu_object = prompt;
            m.overlay = true;
        }
    Go(MenuEnum::gameStart);
    Go(MenuEnum::gameEnd);
    auto* counter = gameObject->AddComponent<EnableCounter>();
    // Taken after the component was added, since adding it to an active object may already have
    // enabled it once.
    const int enables = counter->enables;

    Go(MenuEnum::rateUs);
    EXPECT_TRUE(prompt->activeSelf());
    EXPECT_TRUE(gameObject->activeSelf()) << "the level's end stays under the prompt";
    buttons->BackMenu();
    EXPECT_EQ(buttons->currentMenu, MenuEnum::gameEnd);
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_TRUE(gameObject->activeSelf());
    EXPECT_EQ(counter->enables, enables) << "the screen is not woken again";

    // This time the prompt is left for main and not by going back, so the prompt and the screen
    // under it both have to be hidden.
    Go(MenuEnum::rateUs);
    Go(MenuEnum::main);
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_FALSE(gameObject->activeSelf()) << "leaving elsewhere hides the screen under it too";
    EXPECT_TRUE(mainObject->activeSelf());
}

}  // namespace
}  // namespace tilefall::test
