#pragma once
// Every event asset of the game, one member each. Scene wiring hands these to the component
// fields listed beside each member; fields that name the same member share one asset.
// (AnimatorTriggerSetter.gameEvent takes whichever of these its animation should follow.)
#include "core/AddPointsEvent.h"
#include "core/GameEvent.h"

namespace tilefall {

struct Events {
    Events() = default;
    Events(const Events&) = delete;
    Events& operator=(const Events&) = delete;

    // CentralSubjectController / StackBoardController / TopBoardController / TopPanelController /
    // TutorialManager / TutorialManagerDaily .CreateStackBoardEvent
    GameEvent createStackBoard;
    // CentralSubjectController / StackBoardController / TopBoardController / TopPanelController /
    // GamePlayManager / TutorialManager / ImageToastManager .showWordsEvent
    GameEvent showWords;
    // StackBoardController / TopWordController / TutorialManager / TutorialManagerDaily /
    // ImageToastManager .WordFoundedEvent. Args: stack word, selected cells, letter parent.
    GameEvent wordFounded;
    // StackBoardController / ImageToastManager .WrongWordEvent. Args: selected text.
    GameEvent wrongWord;
    // StackBoardController.LevelCompletedEvent, TopPanelController.levelCompletedEvent,
    // GameManager.event_levelCompleted
    GameEvent levelCompleted;
    // GameManager.event_GoToNextLevel, CentralSubjectController / TopPanelController
    // .gotoNextLevelEvent
    GameEvent goToNextLevel;
    // GamePlayManager.showGamePlayButtonsEvent, GameManager.event_showGameButton
    GameEvent showGamePlayButtons;
    // HelpButtonManager / StackBoardController .shuffleEvent
    GameEvent shuffle;
    // StackBoardController.autoShuffledEvent, EventToast.gameEvent: the board reshuffled itself
    // during play because no word could be read.
    GameEvent autoShuffled;
    // StackBoardController.shuffleUsedEvent, HelpButtonManager.shuffle_used_Event: the player's
    // shuffle changed the layout (it is paid then).
    GameEvent shuffleUsed;
    // StackBoardController.shuffleAvailableEvent, HelpButtonManager.shuffleAvailable_Event. Args:
    // bool, whether another layout of the letters exists.
    GameEvent shuffleAvailable;
    // HelpButtonManager.topHelpEvent, StackBoardController.topBoardGuideEvent
    GameEvent topBoardGuide;
    // StackBoardController / TopBoardController .topBoardGuideDataEvent. Args: visible words.
    GameEvent topBoardGuideData;
    // TopBoardController.TopBoardGuideUsedEvent, HelpButtonManager.topHelp_used_Event
    GameEvent topBoardGuideUsed;
    // HelpButtonManager.bottomHelpEvent, StackBoardController.stackBoardGuideEvent
    GameEvent stackBoardGuide;
    // StackBoardController.StackBoardGuideUsedEvent, HelpButtonManager.bottomHelp_used_Event
    GameEvent stackBoardGuideUsed;
    // StackBoardController / TutorialManager .wordPotEvent, WordsPotMenu.wordPot_event
    GameEvent wordPot;
    // StackBoardController / TutorialManager / TutorialManagerDaily .ShowWordHelpEvent
    GameEvent showWordHelp;
    // StackBoardController / TutorialManager .ShowInstagramTutorialEvent
    GameEvent showInstagramTutorial;
    // TutorialManager.EnableInstagramBtnEvent, HelpButtonManager.enableInstagramBtn_Event
    GameEvent enableInstagramBtn;
    // TutorialManager.EnableWordsPotEvent, HelpButtonManager.EnableWordsPot_Event
    GameEvent enableWordsPot;
    // BackgroundManager / GamePlayToastBackgroundManager .colorEvent, GamePlayManager /
    // SelectedWordController / TopWordController / TopPanelController / WordBackgroundManager
    // .UIColorEvent
    GameEvent colorThemeChanged;
    // RewardAd.adWatched_event, LuckyWheel.addWatched_event
    GameEvent adWatched;
    // DailyReward.getReward_event
    GameEvent dailyRewardTaken;
    // LevelHolder.levelChangedEvent
    GameEvent levelChanged;

    // Tournament points: words-pot button and top-board rows raise, the tournament hears.
    AddPointsEvent addPoints;
};

}  // namespace tilefall
