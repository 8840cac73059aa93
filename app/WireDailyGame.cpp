// The daily game: its shared state (the world's) takes the daily content and the DailyGame group;
// the level flow, start-up and the level-end screen ask it through their gate; the main menu's
// daily button, the unlock dialog and the lucky wheel get their references and presses; the
// play screen shows a one-picture level's picture.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "app/ThemeTint.h"
#include "daily/DailyGameBtn.h"
#include "daily/DailyPictureHolder.h"
#include "daily/DailyUnlockWithCoinDialogManager.h"
#include "daily/LuckyWheel.h"
#include "economy/CoinInfo.h"
#include "economy/ShopManager.h"
#include "level/InterfaceTerms.h"
#include "play/AfterGame.h"
#include "play/GameManager.h"
#include "play/Toast.h"
#include "shell/ButtonManager.h"
#include "shell/StartManager.h"

namespace tilefall {

namespace {

// Sets up one DailyGameInfo, owned by the world, and hands its address to start-up, the level
// flow, the level-end screen, the daily button, the unlock dialog and the wheel, so a change made
// through one is seen by the rest. The helpers for the button, dialog and wheel store references
// first and then attach presses that call back into the same object. Parts are dereferenced
// without null checks, so the scene must be built before the wiring runs.
void WireInfo(MainSceneParts& p, GameWorld& world) {
    DailyGameInfo& info = world.dailyGame;
    info.dailyLevelHolder = &world.levelHolder;
    info.dailyGame_data = &world.config.dailyGame;
    // Written into the world's configuration, not into info, which sees it through the pointer set
    // just above. Replacing the whole dailyGame group later would lose this value unless it is set
    // again.
    world.config.dailyGame.version_current = DailyGameInfo::kVersionBuiltIn;
    // Each field gets its own std::string, so these captions do not depend on how long the
    // looked-up name lives.
    info.dailyBtnString_start = std::string(InterfaceTerms::Name("MenuSheet/DailyStart"));
    info.dailyBtnString_reward = std::string(InterfaceTerms::Name("MenuSheet/DailyWheel"));
    info.dailyBtnString_notAvailable = std::string(InterfaceTerms::Name("MenuSheet/DailyNotAvailable"));
    info.dailyBtnString_update = std::string(InterfaceTerms::Name("MenuSheet/DailyUpdate"));
    info.dailyBtnString_done = std::string(InterfaceTerms::Name("MenuSheet/DailyDone"));
    p.managers.start->dailyGameInfo_object = &info;
    p.game.gameManager->dailyGameInfo_object = &info;
    p.afterGame.afterGame->dailyGameInfo_object = &info;
}

void WireButton(MainSceneParts& p, GameWorld& world) {
    DailyGameBtn* btn = p.daily.button.btn;
    btn->startManager_script = p.managers.start;
    btn->dailyGameInfo_object = &world.dailyGame;
    btn->buttonManager_script = p.managers.buttons;
    btn->coinInfo_script = p.coins.coins;
    btn->toast = p.toast.toast;
    btn->analytics = &world.analytics;
    // The lambda copies the pointer btn, not the reference p, so the press still works after this
    // function has returned; it does need the button component to stay alive.
    Presses::Click(world.audioService, p.daily.button.button, [btn] { btn->Button_StartDaily(); });
}

void WireUnlock(MainSceneParts& p, GameWorld& world) {
    DailyUnlockWithCoinDialogManager* dialog = p.daily.unlock.manager;
    dialog->buttonManager_script = p.managers.buttons;
    // The dialog refers to the button's script as well as to the shared info, so the button part
    // must exist even though WireButton need not have run for this pointer to be valid.
    dialog->dailyGameBtn_script = p.daily.button.btn;
    dialog->dailyGameInfo_object = &world.dailyGame;
    dialog->coinInfo_script = p.coins.coins;
    dialog->analytics = &world.analytics;
    Presses::Click(world.audioService, p.daily.unlock.yes, [dialog] { dialog->Button_Yes(); });
    Presses::Click(world.audioService, p.daily.unlock.no, [dialog] { dialog->Button_No(); });
    // A press on the scrim takes the same path as the No button, so a change to Button_No affects
    // both. Silent is given no audio service, unlike the two Click calls above.
    Presses::Silent(p.daily.unlock.scrim, [dialog] { dialog->Button_No(); });
}

void WireWheel(MainSceneParts& p, GameWorld& world) {
    LuckyWheel* wheel = p.daily.wheel.wheel;
    wheel->luckyWheel_data = &world.config.luckyWheel;
    wheel->shopManager_script = p.shop.manager;
    wheel->buttonManager_script = p.managers.buttons;
    wheel->dailyGameInfo_object = &world.dailyGame;
    wheel->adManager_script = &world.adverts;
    wheel->toast = p.toast.toast;
    wheel->analytics = &world.analytics;
    // The wheel gets the live colour set here and, below, members of UIColor instead of colour
    // values, so it can read the colours of whichever theme is current.
    wheel->uiColor = &world.uiColor;
    // The tiles' two colours of the theme, on which the letter ink reads.
    wheel->partColorRoles = {&UIColor::stackLetter_normal, &UIColor::stackLetter_selected};
    Presses::Click(world.audioService, p.daily.wheel.spin, [wheel] { wheel->Button_Spin(); });
}

}  // namespace

void WireDailyGame(MainSceneParts& p, GameWorld& world) {
    WireInfo(p, world);
    WireButton(p, world);
    WireUnlock(p, world);
    WireWheel(p, world);
    p.daily.picture->levelHolder = &world.levelHolder;
    p.daily.picture->CreateStackBoardEvent = &world.events.createStackBoard;
    // The list holds addresses, so no vector is copied, and an empty one simply adds nothing. Only
    // tints present now are connected; one added to a vector later would have to call Follow
    // itself.
    for (const std::vector<ThemeTint*>* tints :
         {&p.daily.button.tints, &p.daily.unlock.tints, &p.daily.wheel.tints, &p.daily.tints})
        for (ThemeTint* tint : *tints) tint->Follow(world.uiColor, world.events.colorThemeChanged);
}

}  // namespace tilefall
