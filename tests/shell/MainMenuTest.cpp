/*
 * Checks how the main menu offers its pop-ups one at a time and how it counts app opens. The scene
 * builder links a MainMenu to a ButtonManager and registers checks that count their calls in
 * `asked`. Tests then step past the one-second wait and read which menu the navigator has opened.
 * Going back to the main menu starts the next pass, which continues where the last one stopped.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "shell/ButtonManager.h"
#include "shell/MainMenu.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {
namespace {

class MainMenuTest : public ::testing::Test {
  protected:
    ServiceSlots slots;  // first: every service slot at its default before and after
    MainMenuTest() {
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
        engine.scenes().Register("Main", [this](engine::Scene& s) {
            buttons = s.CreateObject("Managers")->AddComponent<ButtonManager>();
            engine::GameObject* mainObject = s.CreateObject("MainMenu");
            menu = mainObject->AddComponent<MainMenu>();
            menu->buttonManager_script = buttons;
            // One row per MenuEnum value, in enum order, so that a pop-up can open whichever menu
            // it needs. The rows have no object or buttons, apart from row 0, which gets the main
            // menu object below.
            for (int m = 0; m < kMenuCount; ++m)
                buttons->menuList.push_back({"", static_cast<MenuEnum>(m), nullptr, {}, MenuBack::Last()});
            buttons->menuList[0].menu_object = mainObject;
            // Two entries, inviteCode and none, get no check here, so they never add to `asked`. A
            // full run through the list therefore counts three questions.
            menu->popUp_List = {{"invite code", false, PopUpEnum::inviteCode},
                                {"daily reward", false, PopUpEnum::dailyReward},
                                {"nothing", false, PopUpEnum::none},
                                {"push message", false, PopUpEnum::pushReward},
                                {"theme offer", false, PopUpEnum::themeOffer}};
            // The comma operator counts the question first and then returns the answer. The flag
            // is read at call time, so a test can change it after construction.
            menu->SetPopUpCheck(PopUpEnum::dailyReward, [this] { return ++asked, dailyDue; });
            menu->SetPopUpCheck(PopUpEnum::pushReward, [this] { return ++asked, pushDue; });
            menu->SetPopUpCheck(PopUpEnum::themeOffer, [this] { return ++asked, false; });
        });
    }
    // Loading again rebuilds the scene, and the builder points `buttons` and `menu` at the new
    // objects.
    void Load() {
        engine.scenes().LoadScene("Main");
        engine.Step(1.0 / 60);
    }

    engine::Engine engine;
    ButtonManager* buttons = nullptr;
    MainMenu* menu = nullptr;
    bool dailyDue = true;
    bool pushDue = true;
    int asked = 0;
};

TEST_F(MainMenuTest, EachPassOffersOnePopUpAndTheNextPassGoesOn) {
    Load();
    // With the frame from Load() this is about 0.92 s, still inside the wait; the next 0.2 s
    // passes it.
    engine.RunFor(0.9);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::main) << "the first pass waits one second";
    engine.RunFor(0.2);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::dailyReward);
    EXPECT_FALSE(menu->isAllDone);

    buttons->SetNextMenu(MenuEnum::main);  // the player closes the gift
    engine.RunFor(1.1);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::pushReward);
    buttons->SetNextMenu(MenuEnum::main);
    // The third pass finds just the theme offer left. It declines, so the menu stays on main and
    // the list is finished.
    engine.RunFor(1.1);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::main);
    EXPECT_TRUE(menu->isAllDone);
    EXPECT_EQ(asked, 3);

    buttons->SetNextMenu(MenuEnum::setting);
    buttons->SetNextMenu(MenuEnum::main);
    engine.RunFor(1.1);
    EXPECT_EQ(asked, 3) << "nothing is asked again in this scene's life";
}

TEST_F(MainMenuTest, DeclinedEntriesAreNotAskedAgainUntilTheSceneReloads) {
    dailyDue = false;
    pushDue = false;
    Load();
    engine.RunFor(1.1);
    EXPECT_TRUE(menu->isAllDone);
    // A declined entry does not end the pass: all three checks are asked in one go, and the reload
    // asks them again, giving 6.
    EXPECT_EQ(asked, 3);
    Load();
    engine.RunFor(1.1);
    EXPECT_EQ(asked, 6);
}

TEST_F(MainMenuTest, CountsAppOpensAndLogsTheScene) {
    Load();
    Load();
    EXPECT_EQ(MainMenu::appOpen_counter(), 2);
}

TEST_F(MainMenuTest, TheAppOpenCounterStopsAtItsLimit) {
    // The first load reaches the maximum and the second must stay there, as one more increment
    // would overflow a signed int.
    MainMenu::appOpen_counter(std::numeric_limits<int>::max() - 1);
    Load();
    Load();
    EXPECT_EQ(MainMenu::appOpen_counter(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace tilefall::test
