// The boards: the stack board raises and hears the board's events, the top board builds and shows
// with it and serves the top hint, the subject banner starts each level, the selection display
// shows the drag. Their templates, level holder, configuration and sounds.
#include <string>

#include "app/BoardAudioBridge.h"
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/PoolWarmer.h"
#include "board/CentralSubjectController.h"
#include "board/SelectedWordController.h"
#include "board/StackBoardController.h"
#include "board/TopBoardController.h"
#include "board/TopBoardPrefabs.h"
#include "core/config/RemoteConfigRegistry.h"
#include "engine/Animator.h"

namespace tilefall {

namespace {

// Joins the stack board, top board, subject banner and selection display by giving them pointers
// into the one GameWorld. They share event objects rather than calling one another: the stack
// board, the top board and the banner all hold the address of createStackBoard and of showWords,
// so what one raises there the others can hear. Level data, gameplay configuration and audio are
// shared by pointer in the same way, so the world must outlive these controllers.
void WireEvents(BoardParts& boards, Events& e) {
    StackBoardController& b = *boards.stack;
    b.CreateStackBoardEvent = &e.createStackBoard;
    b.showWordsEvent = &e.showWords;
    b.LevelCompletedEvent = &e.levelCompleted;
    b.WordFoundedEvent = &e.wordFounded;
    b.WrongWordEvent = &e.wrongWord;
    b.shuffleEvent = &e.shuffle;
    b.stackBoardGuideEvent = &e.stackBoardGuide;
    b.StackBoardGuideUsedEvent = &e.stackBoardGuideUsed;
    b.topBoardGuideEvent = &e.topBoardGuide;
    // The top board is given this same event below but not topBoardGuide, so topBoardGuideData is
    // the link between the two boards for that hint.
    b.topBoardGuideDataEvent = &e.topBoardGuideData;
    b.wordPotEvent = &e.wordPot;
    b.ShowWordHelpEvent = &e.showWordHelp;
    b.ShowInstagramTutorialEvent = &e.showInstagramTutorial;
    b.addTournamentPointsEvent = &e.addPoints;
    b.autoShuffledEvent = &e.autoShuffled;
    b.shuffleUsedEvent = &e.shuffleUsed;
    b.shuffleAvailableEvent = &e.shuffleAvailable;
    TopBoardController& t = *boards.top;
    t.CreateStackBoardEvent = &e.createStackBoard;
    t.showWordsEvent = &e.showWords;
    t.topBoardGuideDataEvent = &e.topBoardGuideData;
    t.TopBoardGuideUsedEvent = &e.topBoardGuideUsed;
    boards.subject->CreateStackBoardEvent = &e.createStackBoard;
    boards.subject->showWordsEvent = &e.showWords;
    boards.subject->gotoNextLevelEvent = &e.goToNextLevel;
    boards.selection->UIColorEvent = &e.colorThemeChanged;
}

}  // namespace

void WireBoards(MainSceneParts& p, GameWorld& world) {
    BoardParts& boards = p.game.boards;
    WireEvents(boards, world.events);

    StackBoardController* stack = boards.stack;
    // The same raw pointer goes to the pool warmer below, so the template must already exist here
    // and stay in place afterwards.
    stack->cellTemplate = world.stackCellTemplate.get();
    stack->selectedWordController = boards.selection;
    stack->gameplay_remote = &world.config.gameplay;
    stack->normalLevelsHolder = &world.levelHolder;
    stack->audio = &world.boardAudio;
    stack->boardRandom = &world.boardRandom;
    stack->lastVisibleWord = &world.lastVisibleWord;
    // Counts from 1 because the sound names do: index 0 holds "game_word1" and index 9
    // "game_word10". The entries are appended, so wiring the same board twice would leave 20 in
    // each list.
    for (int i = 1; i <= 10; ++i) {
        stack->cellSelectAudioEffects.push_back("game_word" + std::to_string(i));
        stack->cellDeselectAudioEffects.push_back("game_wordBack" + std::to_string(i));
    }

    TopBoardController* top = boards.top;
    // These are addresses of fields inside the prefab object, so it must be created before this
    // call and not replaced while the board uses it.
    top->wordTemplate = &world.topBoardPrefabs->word;
    top->sentenceTemplate = &world.topBoardPrefabs->sentencePiece;
    top->normalLevelsHolder = &world.levelHolder;
    top->gameplayRemoteData = &world.config.gameplay;
    top->audio = &world.boardAudio;

    SelectedWordController* selection = boards.selection;
    selection->uiColor = &world.uiColor;
    boards.selectionAnimator->SetHook("AnimationEnd", [selection] { selection->AnimationEnd(); });
    boards.subject->levelHolder = &world.levelHolder;
    boards.subject->uiColor = &world.uiColor;
    boards.subject->audio = &world.boardAudio;

    // Assignment replaces the whole list, unlike the appended sound names above. The letter slot
    // and flying letter are handed over only here, not to the top board directly.
    p.managers.poolWarmer->templates = {
        world.stackCellTemplate.get(), &world.topBoardPrefabs->word, &world.topBoardPrefabs->letterSlot,
        &world.topBoardPrefabs->sentencePiece, &world.topBoardPrefabs->flyingLetter};
}

}  // namespace tilefall
