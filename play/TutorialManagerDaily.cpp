/*
 * Shows the idle hint on daily levels by pointing the guided pop-up at the first findable word.
 * Enabling the component on a daily level hooks up the event handlers and hides leftover pop-ups.
 * From then on the word-help event starts the hint routine, a found word hides the pop-up, and a
 * new board stops pending routines and clears the screen. Disabling unhooks the handlers.
 */
#include "play/TutorialManagerDaily.h"

#include <algorithm>

#include "board/StackBoardController.h"
#include "board/WordObject.h"
#include "core/config/DailyGame_RemoteConfigData.h"
#include "engine/GameObject.h"
#include "level/LevelHolder.h"
#include "play/TutorialText.h"
#include "play/WordTutorial.h"

namespace tilefall {

namespace {
using Listener = GameEvent::Listener;
}

bool TutorialManagerDaily::dailyLevel() const {
    if (!levelHolder) return false;
    const LevelType type = levelHolder->currentLevel().typeInPlay();
    return type == LevelType::Daily || type == LevelType::DailyOnePic;
}

bool TutorialManagerDaily::tutorialActive() const {
    return std::any_of(tutorialObjects.begin(), tutorialObjects.end(),
                       [](const engine::GameObject* o) { return o && o->activeSelf(); });
}

void TutorialManagerDaily::subscribe(bool on) {
    // OnDisable calls this even when OnEnable returned early on a non-daily level; the flag turns
    // that call into a no-op and prevents double subscription.
    if (on == subscribed_) return;
    subscribed_ = on;
    auto hook = [on](GameEvent* event, const Listener& listener) {
        GameEvent::Subscribe(event, listener, on);
    };
    hook(ShowWordHelpEvent, Listener::Make<&TutorialManagerDaily::OnShowWordHelp>(this));
    hook(WordFoundedEvent, Listener::Make<&TutorialManagerDaily::OnWordFounded>(this));
    hook(CreateStackBoardEvent, Listener::Make<&TutorialManagerDaily::OnCreateStackBoard>(this));
}

void TutorialManagerDaily::OnEnable() {
    if (!dailyLevel()) return;
    subscribe(true);
    OnCreateStackBoard();
}

void TutorialManagerDaily::OnDisable() {
    subscribe(false);
}

void TutorialManagerDaily::OnCreateStackBoard() {
    StopAllRoutines();
    for (engine::GameObject* o : tutorialObjects)
        if (o) o->SetActive(false);
}

void TutorialManagerDaily::OnWordFounded() {
    if (wordTutorial) wordTutorial->gameObject().SetActive(false);
}

void TutorialManagerDaily::OnShowWordHelp() {
    // Without remote data the limit is 0, so a level numbered 1 or higher gets no hint. Without a
    // holder the level counts as 1.
    const int maxLevel = dailyGameRemote ? dailyGameRemote->helpWord_maxLevel() : 0;
    const int level = levelHolder ? levelHolder->currentLevel().levelNumber : 1;
    if (level > maxLevel || tutorialActive()) return;
    StartRoutine(idleHint());
}

engine::Routine TutorialManagerDaily::idleHint() {
    // The word list is read only after this wait, so the checks below judge the board as it stands
    // one frame after the event.
    co_await engine::NextFrame();
    if (!stackBoardController || !wordTutorial || stackBoardController->visibleWords.empty()) co_return;
    const VisibleWord& word = stackBoardController->visibleWords.front();
    if (!word.wordObject || word.visibleCells.empty()) co_return;
    wordTutorial->word = word;
    wordTutorial->Init(word.visibleCells.front(), word.visibleCells.back(),
                       TutorialText::WithWord(I2_Tutorial_Level5_1, word.wordObject->mainWord));
    wordTutorial->gameObject().SetActive(true);
}

}  // namespace tilefall
