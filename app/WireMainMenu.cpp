// Start-up, the main menu and the start button.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "engine/Text.h"
#include "level/InterfaceTerms.h"
#include "shell/ButtonManager.h"
#include "shell/MainMenu.h"
#include "shell/StartManager.h"

namespace tilefall {

void WireMainMenu(MainSceneParts& p, GameWorld& world) {
    StartManager* start = p.managers.start;
    start->buttonManager_script = p.managers.buttons;
    start->levelHolder = &world.levelHolder;
    start->levelNumbers = &world.levelNumbers;
    start->startBtnString_first = std::string(InterfaceTerms::Name("MenuSheet/StartFirst"));
    start->startBtnString_WithLevel = std::string(InterfaceTerms::Name("MenuSheet/StartWithLevel"));
    start->startBtn_text = p.bar.startCaption;
    // The pop-up queue holds the kinds whose dialogs are part of the game; each feature's Wire
    // function adds its entry (the daily gift: WireDailyReward).
    p.mainMenu.menu->buttonManager_script = p.managers.buttons;
    p.mainMenu.menu->analytics = &world.analytics;
    if (const BarButtonParts* b = p.Bar(buttonEnum::start))
        Presses::Click(world.audioService, b->button, [start] { start->SetLevel_lastAfterVideo(); });
}

}  // namespace tilefall
