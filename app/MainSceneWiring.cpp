// The one place that says who talks to whom in the main scene: event assets shared by the fields
// that must share them, references between components, the menus with their bar buttons, and
// what each press does.
#include <string>

#include "app/GameWorld.h"
#include "app/MainScene.h"
#include "app/MainSceneParts.h"
#include "board/CentralSubjectController.h"
#include "board/SelectedWordController.h"
#include "board/StackBoardController.h"
#include "board/TopBoardController.h"
#include "core/config/RemoteConfigRegistry.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "platform/LocalizationManager.h"
#include "play/AfterGame.h"
#include "play/ConfettiBurst.h"
#include "play/GameManager.h"
#include "play/GamePlayManager.h"
#include "play/TopPanelController.h"
#include "play/VirtualNextBtn.h"
#include "shell/AudioServiceSlot.h"
#include "shell/BackMenu.h"
#include "shell/BasicButtons.h"
#include "shell/ButtonController.h"
#include "shell/ButtonManager.h"
#include "shell/MainMenu.h"
#include "shell/Setting.h"
#include "shell/StartManager.h"

namespace tilefall {

namespace {

void Click(const AudioServiceSlot& audio, engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.AddListener([&audio, action = std::move(action)] {
        audio.Item_Play(ItemEnum::sound_click, 1.f);
        action();
    });
}

void WireEvents(MainSceneParts& p, Events& e) {
    // Level completed: the stack board raises; the top panel and the level flow hear.
    p.topPanel->levelCompletedEvent = &e.levelCompleted;
    p.gameManager->event_levelCompleted = &e.levelCompleted;
    // Go to the next level: the level flow raises; the subject banner and the top panel hear.
    p.gameManager->event_GoToNextLevel = &e.goToNextLevel;
    p.topPanel->gotoNextLevelEvent = &e.goToNextLevel;
    // Show the gameplay buttons: the play area raises half a second after the words are shown.
    p.gamePlay->showGamePlayButtonsEvent = &e.showGamePlayButtons;
    p.gameManager->event_showGameButton = &e.showGamePlayButtons;
    // Show the level's words: the subject banner raises.
    p.gamePlay->showWordsEvent = &e.showWords;
    p.topPanel->showWordsEvent = &e.showWords;
    // Build the boards: the subject banner raises.
    p.topPanel->CreateStackBoardEvent = &e.createStackBoard;
    // The stack board raises and hears the board's events.
    StackBoardController& b = *p.stackBoard;
    b.CreateStackBoardEvent = &e.createStackBoard;
    b.showWordsEvent = &e.showWords;
    b.LevelCompletedEvent = &e.levelCompleted;
    b.WordFoundedEvent = &e.wordFounded;
    b.WrongWordEvent = &e.wrongWord;
    b.shuffleEvent = &e.shuffle;
    b.stackBoardGuideEvent = &e.stackBoardGuide;
    b.StackBoardGuideUsedEvent = &e.stackBoardGuideUsed;
    b.topBoardGuideEvent = &e.topBoardGuide;
    b.topBoardGuideDataEvent = &e.topBoardGuideData;
    b.wordPotEvent = &e.wordPot;
    b.ShowWordHelpEvent = &e.showWordHelp;
    b.ShowInstagramTutorialEvent = &e.showInstagramTutorial;
    b.addTournamentPointsEvent = &e.addPoints;
    // The top board builds with the boards, shows with the words and serves the top hint.
    TopBoardController& t = *p.topBoard;
    t.CreateStackBoardEvent = &e.createStackBoard;
    t.showWordsEvent = &e.showWords;
    t.topBoardGuideDataEvent = &e.topBoardGuideData;
    t.TopBoardGuideUsedEvent = &e.topBoardGuideUsed;
    // The subject banner starts each level.
    p.subject->CreateStackBoardEvent = &e.createStackBoard;
    p.subject->showWordsEvent = &e.showWords;
    p.subject->gotoNextLevelEvent = &e.goToNextLevel;
    p.selection->UIColorEvent = &e.colorThemeChanged;
    // Colour theme changed.
    p.gamePlay->UIColorEvent = &e.colorThemeChanged;
    p.topPanel->UIColorEvent = &e.colorThemeChanged;
}

void WireMenus(MainSceneParts& p) {
    ButtonManager& b = *p.buttons;
    auto menu = [&](MenuEnum m, engine::GameObject* object, std::vector<buttonEnum> bar) {
        b.menuList.push_back(MenuClass{std::string(MenuName(m)), m, object, std::move(bar)});
    };
    // Every menu has its entry; those whose features are not in the game yet have no object.
    for (int i = 0; i < kMenuCount; ++i) {
        const auto m = static_cast<MenuEnum>(i);
        switch (m) {
            case MenuEnum::main:
                menu(m, p.mainObject, {buttonEnum::start, buttonEnum::setting, buttonEnum::gameName});
                break;
            case MenuEnum::gameStart:
                menu(m, p.gamePlayObject, {});
                break;
            case MenuEnum::game:
                menu(m, p.gamePlayObject, {buttonEnum::back});
                break;
            case MenuEnum::gameEnd:
                menu(m, p.gamePlayObject, {});
                break;
            case MenuEnum::setting:
                menu(m, p.settingObject, {});
                break;
            default:
                menu(m, nullptr, {});
                break;
        }
    }
    for (const BarButtonParts& bar : p.bar) {
        bar.controller->parentObject = bar.object;
        bar.controller->parentCanvas = bar.object->GetComponent<engine::CanvasGroup>();
        b.buttonList.push_back(ButtonClass{bar.name, bar.which, bar.controller, bar.color});
    }
    for (ConfettiBurst* c : p.confetti) b.confettiParticles.push_back(&c->gameObject());
}

void WirePresses(MainSceneParts& p, const AudioServiceSlot& audio) {
    StartManager* start = p.start;
    GameManager* game = p.gameManager;
    Setting* setting = p.setting;
    p.openSetting->buttonManager_script = p.buttons;
    p.openSetting->nextMenu = MenuEnum::setting;
    p.goBack->buttonManager_script = p.buttons;
    BasicButtons* openSetting = p.openSetting;
    BasicButtons* goBack = p.goBack;

    auto barButton = [&](buttonEnum which) -> engine::GameObject* {
        const BarButtonParts* b = p.Bar(which);
        return b ? b->object : nullptr;
    };
    auto addButton = [](engine::GameObject* o) { return o ? o->AddComponent<engine::Button>() : nullptr; };
    Click(audio, addButton(barButton(buttonEnum::start)), [start] { start->SetLevel_lastAfterVideo(); });
    Click(audio, addButton(barButton(buttonEnum::setting)),
          [openSetting] { openSetting->Button_goNextMenu(); });
    Click(audio, addButton(barButton(buttonEnum::back)), [goBack] { goBack->Button_goBackMenu(); });
    Click(audio, p.nextButton, [game] { game->Button_NextLevel(); });
    Click(audio, p.musicToggle, [setting] { setting->Music_set(); });
    Click(audio, p.soundToggle, [setting] { setting->Sound_set(); });
    Click(audio, p.closeSetting, [setting] { setting->Menu_Close(); });
    Click(audio, p.settingScrim, [setting] { setting->Menu_Close(); });
}

void WireAnimationHooks(MainSceneParts& p) {
    AfterGame* after = p.afterGame;
    engine::Animator* a = p.afterGameAnimator;
    a->SetHook("CanvasLayerActivation", [after] { after->CanvasLayerActivation(true); });
    a->SetHook("SetNextLevel", [after] { after->SetNextLevel(); });
    a->SetHook("PlaySound_NextLevelBounce", [after] { after->PlaySound_NextLevelBounce(); });
    a->SetHook("ChangeButtonText", [after] { after->ChangeButtonText(); });
    a->SetHook("Gift_Active", [after] { after->Gift_Active(); });
    a->SetHook("Gift_startCoinBarMovement", [after] { after->Gift_startCoinBarMovement(); });
}

}  // namespace

void WireMainScene(MainSceneParts& p, GameWorld& world) {
    WireEvents(p, world.events);
    WireMenus(p);
    WirePresses(p, world.audioService);
    WireAnimationHooks(p);

    // The built-in theme colours the buttons, images and the name tiles, as a background change
    // does; the menu buttons start in the menu colour.
    p.buttons->ColorController(world.theme);
    p.buttons->Color_SetStart(world.theme.btnMenuColor, world.theme.btnGameColor);

    // Start-up and level numbers.
    p.start->buttonManager_script = p.buttons;
    p.start->levelHolder = &world.levelHolder;
    p.start->levelNumbers = &world.levelNumbers;
    p.start->startBtnString_first = "MenuSheet/StartFirst";
    p.start->startBtnString_WithLevel = "MenuSheet/StartWithLevel";
    p.start->startBtn_text = p.startCaption;
    p.back->buttonManager_script = p.buttons;
    p.mainMenu->buttonManager_script = p.buttons;
    p.mainMenu->analytics = &world.analytics;
    p.buttons->audioService = &world.audioService;
    // The pop-up queue holds only the kinds whose dialogs are part of the game (none yet).
    p.setting->buttonManager_script = p.buttons;
    p.setting->audioService = &world.audioService;

    // Level flow.
    p.gameManager->startManager_script = p.start;
    p.gameManager->levelNumbers = &world.levelNumbers;
    p.gameManager->analytics = &world.analytics;
    p.gameManager->buttonManager_script = p.buttons;
    p.gameManager->afterGame_script = p.afterGame;
    p.gamePlay->uiColor = &world.uiColor;
    p.gamePlay->baseTopLayer = p.gamePlayObject->FindChild("BaseTopLayer")->GetComponent<engine::Image>();
    p.gamePlay->baseBackLayer = p.gamePlayObject->FindChild("BaseBackLayer")->GetComponent<engine::Image>();
    p.topPanel->topBoardAnimator = p.topPanelAnimator;
    p.topPanel->uiColor = &world.uiColor;
    p.topPanel->levelHolder = &world.levelHolder;
    p.topPanel->levelWordsText = "MenuSheet/Level";
    p.virtualNext->nextLevelBtn = p.nextButtonObject;
    p.virtualNext->content = p.nextContent;
    p.afterGame->startManager_script = p.start;
    p.afterGame->levelNumbers = &world.levelNumbers;
    p.afterGame->audio = &world.audioService;
    p.afterGame->gameplayRemoteData = &world.config.gameplay;

    // The boards, the selection display and the subject banner.
    p.topBoard->normalLevelsHolder = &world.levelHolder;
    p.topBoard->gameplayRemoteData = &world.config.gameplay;
    p.topBoard->audio = &world.boardAudio;
    p.selection->uiColor = &world.uiColor;
    p.stackBoard->selectedWordController = p.selection;
    SelectedWordController* selection = p.selection;
    p.selectionAnimator->SetHook("AnimationEnd", [selection] { selection->AnimationEnd(); });
    p.subject->levelHolder = &world.levelHolder;
    p.subject->uiColor = &world.uiColor;
    p.subject->audio = &world.boardAudio;
    p.stackBoard->gameplay_remote = &world.config.gameplay;
    p.stackBoard->normalLevelsHolder = &world.levelHolder;
    p.stackBoard->boardRandom = &world.boardRandom;
    p.stackBoard->lastVisibleWord = &world.lastVisibleWord;
    p.stackBoard->audio = &world.boardAudio;
    for (int i = 1; i <= 10; ++i) {
        p.stackBoard->cellSelectAudioEffects.push_back("game_word" + std::to_string(i));
        p.stackBoard->cellDeselectAudioEffects.push_back("game_wordBack" + std::to_string(i));
    }
}

}  // namespace tilefall
