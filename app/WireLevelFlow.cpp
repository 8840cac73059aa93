// A level from its start to the next level: the level flow hears the board's completion and
// drives the level-end screen; the top panel follows the level; the next button starts the next.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "core/config/RemoteConfigRegistry.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "play/AfterGame.h"
#include "play/GameManager.h"
#include "play/GamePlayManager.h"
#include "play/TopPanelController.h"
#include "play/VirtualNextBtn.h"
#include "shell/ButtonManager.h"
#include "shell/StartManager.h"

namespace tilefall {

namespace {

void WireEvents(GameScreenParts& g, Events& e) {
    // Level completed: the stack board raises; the top panel and the level flow hear.
    g.topPanel->levelCompletedEvent = &e.levelCompleted;
    g.gameManager->event_levelCompleted = &e.levelCompleted;
    // Go to the next level: the level flow raises; the subject banner and the top panel hear.
    g.gameManager->event_GoToNextLevel = &e.goToNextLevel;
    g.topPanel->gotoNextLevelEvent = &e.goToNextLevel;
    // Show the gameplay buttons: the play area raises half a second after the words are shown.
    g.gamePlay->showGamePlayButtonsEvent = &e.showGamePlayButtons;
    g.gameManager->event_showGameButton = &e.showGamePlayButtons;
    // Show the level's words: the subject banner raises.
    g.gamePlay->showWordsEvent = &e.showWords;
    g.topPanel->showWordsEvent = &e.showWords;
    // Build the boards: the subject banner raises.
    g.topPanel->CreateStackBoardEvent = &e.createStackBoard;
    // Colour theme changed.
    g.gamePlay->UIColorEvent = &e.colorThemeChanged;
    g.topPanel->UIColorEvent = &e.colorThemeChanged;
}

void WireAfterGameHooks(AfterGameParts& a) {
    AfterGame* after = a.afterGame;
    engine::Animator* animator = a.animator;
    animator->SetHook("CanvasLayerActivation", [after] { after->CanvasLayerActivation(true); });
    animator->SetHook("SetNextLevel", [after] { after->SetNextLevel(); });
    animator->SetHook("PlaySound_NextLevelBounce", [after] { after->PlaySound_NextLevelBounce(); });
    animator->SetHook("ChangeButtonText", [after] { after->ChangeButtonText(); });
    animator->SetHook("Gift_Active", [after] { after->Gift_Active(); });
    animator->SetHook("Gift_startCoinBarMovement", [after] { after->Gift_startCoinBarMovement(); });
}

}  // namespace

void WireLevelFlow(MainSceneParts& p, GameWorld& world) {
    GameScreenParts& g = p.game;
    WireEvents(g, world.events);
    WireAfterGameHooks(p.afterGame);

    GameManager* game = g.gameManager;
    game->startManager_script = p.managers.start;
    game->buttonManager_script = p.managers.buttons;
    game->afterGame_script = p.afterGame.afterGame;
    game->levelNumbers = &world.levelNumbers;
    game->analytics = &world.analytics;
    game->adManager_script = &world.adverts;
    g.gamePlay->uiColor = &world.uiColor;
    g.gamePlay->baseTopLayer = g.baseTopLayer;
    g.gamePlay->baseBackLayer = g.baseBackLayer;
    g.topPanel->uiColor = &world.uiColor;
    g.topPanel->levelHolder = &world.levelHolder;
    g.virtualNext->nextLevelBtn = p.afterGame.nextButtonObject;
    g.virtualNext->content = p.afterGame.nextContent;
    p.afterGame.afterGame->startManager_script = p.managers.start;
    p.afterGame.afterGame->gameplayRemoteData = &world.config.gameplay;
    p.afterGame.afterGame->levelNumbers = &world.levelNumbers;
    p.afterGame.afterGame->audio = &world.audioService;
    Presses::Click(world.audioService, p.afterGame.nextButton, [game] { game->Button_NextLevel(); });
}

}  // namespace tilefall
