// The hint bar: prices and free uses from configuration, coins from the counter, the board's hint
// events, the buttons' visibility by level, their presses and their pulse when used.
#include "app/BoardAudioBridge.h"
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "board/StackBoardController.h"
#include "core/AnimatorTriggerSetter.h"
#include "core/config/RemoteConfigRegistry.h"
#include "economy/CoinInfo.h"
#include "engine/CanvasGroup.h"
#include "level/LevelNumbers.h"
#include "play/HelpButtonEnable.h"
#include "play/HelpButtonManager.h"
#include "play/Toast.h"
#include "shell/ButtonManager.h"
#include "shell/StartManager.h"

namespace tilefall {

void WireHints(MainSceneParts& p, GameWorld& world) {
    Events& ev = world.events;
    HelpButtonManager* h = p.hints.manager;
    h->coinInfo_script = p.coins.coins;
    ButtonManager* buttons = p.managers.buttons;
    // Until the game has a shop screen, a hint the player cannot afford says so and stays.
    Toast* toast = p.toast.toast;
    h->openShop = [buttons, toast] {
        if (buttons->HasScreen(MenuEnum::shop))
            buttons->SetNextMenu(MenuEnum::shop);
        else if (toast)
            toast->SetData(ToastEnum::notEnoughCoins, "");
    };
    h->helpButton_data = &world.config.helpButton;
    h->gameplay_data = &world.config.gameplay;
    h->audio = &world.boardAudio;
    h->analytics = &world.analytics;
    const LevelNumbers* numbers = &world.levelNumbers;
    h->levelNumCurrent = [numbers] { return numbers->levelNum_current; };
    h->levelNumLast = [numbers] { return numbers->levelNum_last; };
    h->topHelp_used_Event = &ev.topBoardGuideUsed;
    h->bottomHelp_used_Event = &ev.stackBoardGuideUsed;
    h->shuffleEvent = &ev.shuffle;
    h->topHelpEvent = &ev.topBoardGuide;
    h->bottomHelpEvent = &ev.stackBoardGuide;
    h->enableInstagramBtn_Event = &ev.enableInstagramBtn;
    h->EnableWordsPot_Event = &ev.enableWordsPot;
    h->shuffle_used_Event = &ev.shuffleUsed;
    h->shuffleAvailable_Event = &ev.shuffleAvailable;
    const StackBoardController* board = p.game.boards.stack;
    h->boardShuffleAvailable = [board] { return board->shuffleAvailable; };
    h->toast = p.toast.toast;
    h->shuffleButtonLook = p.hints.shuffleLook;

    // Each button pulses when its hint goes to the board.
    GameEvent* used[HintBarParts::kHints] = {&ev.shuffle, &ev.topBoardGuide, &ev.stackBoardGuide};
    for (int i = 0; i < HintBarParts::kHints; ++i) {
        p.hints.visibility[i]->helpButtonManager_script = h;
        p.hints.pulse[i]->gameEvent = used[i];
        Presses::Silent(p.hints.buttons[i].button, [h, i] { h->Button_help(i); });
    }
    p.managers.start->hintsFirstTimeCheck = [h] { h->FirstTimeCheck(); };
}

}  // namespace tilefall
