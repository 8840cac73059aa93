/*
 * Decides which tutorial pop-up shows when, from the level number, the stored one-time flags and
 * the board's events. A new board cancels waiting routines and hides the listed pop-ups; showing
 * the words then starts the routines that are due, and each found word moves the first level's
 * guide on by one step. The wait panel is up while a guide step is pending, so every path out of a
 * step has to take it down. Handlers are subscribed only on normal levels.
 */
#include "play/TutorialManager.h"

#include <algorithm>

#include "board/StackBoardController.h"
#include "board/VisibleWord.h"
#include "board/WordObject.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "level/Level.h"
#include "level/LevelHolder.h"
#include "play/SubjectTutorial.h"
#include "play/TutorialFlags.h"
#include "play/TutorialText.h"
#include "play/WordTutorial.h"

namespace tilefall {

namespace {
using Listener = GameEvent::Listener;

bool shown(const engine::Component* c) {
    return c && c->gameObject().activeSelf();
}
}  // namespace

// ---- questions ----

int TutorialManager::levelNumber() const {
    return levelHolder ? levelHolder->currentLevel().levelNumber : 1;
}

bool TutorialManager::normalLevel() const {
    return !levelHolder || levelHolder->currentLevel().typeInPlay() == LevelType::Normal;
}

// Past the first level the pot is on even if the flag was never stored.
bool TutorialManager::wordsPotEnabled() const {
    return TutorialFlags::IsSet(TutorialFlags::kWordsPotEnabled) || levelNumber() > 1;
}

// Sees only pop-ups listed in tutorialObjects; one left out of the list neither blocks others nor
// is hidden by a new board.
bool TutorialManager::TutorialActive() const {
    return std::any_of(tutorialObjects.begin(), tutorialObjects.end(),
                       [](const engine::GameObject* o) { return o && o->activeSelf(); });
}

// The guide's pop-ups come before the idle hint's.
WordTutorial* TutorialManager::ActiveWordTutorial() const {
    for (WordTutorial* t : wordTutorials_Level_1)
        if (shown(t)) return t;
    return shown(wordTutorial) ? wordTutorial : nullptr;
}

bool TutorialManager::guideDue() const {
    return levelNumber() == 1 && !TutorialFlags::IsSet(TutorialFlags::kLevel1);
}

std::vector<TutorialManager::LevelStart> TutorialManager::levelStarts() const {
    const Gameplay_RemoteConfigData* g = gameplayRemote;
    std::vector<LevelStart> all{
        {shuffleTutorial_Level_3, TutorialFlags::kLevel3, g ? g->tutorialLevel_shuffle : 3},
        {helpTutorial1_Level_6, TutorialFlags::kLevel6, g ? g->tutorialLevel_topHelp : 6},
        {helpTutorial2_Level_9, TutorialFlags::kLevel9, g ? g->tutorialLevel_bottomHelp : 9},
        {shopButtonTutorial_Level23, TutorialFlags::kShopButton, g ? g->tutorialLevel_shopButton : 23}};
    return all;
}

bool TutorialManager::levelStartDue(const LevelStart& t) const {
    if (TutorialFlags::IsSet(t.flag)) return false;
    // The shop call-out stays due on later levels until it has been shown, and needs a shop that
    // can be reached. The others match one level only: with the defaults, level 25 can still show
    // the shop's, but level 4 no longer shows the shuffle's.
    if (t.flag == TutorialFlags::kShopButton)
        return levelNumber() >= t.level && shopReachable && shopReachable();
    return levelNumber() == t.level;
}

const VisibleWord* TutorialManager::wordToFind() const {
    if (!stackBoardController || stackBoardController->visibleWords.empty()) return nullptr;
    const VisibleWord& word = stackBoardController->visibleWords.front();
    // Callers take the first and last visible cell and the word's text without checking, so a word
    // lacking either counts as none.
    if (!word.wordObject || word.visibleCells.empty()) return nullptr;
    return &word;
}

// One word not yet found makes this false; an empty word list counts as complete.
bool TutorialManager::boardComplete() const {
    if (!stackBoardController || !stackBoardController->wordObjects) return false;
    const Level& level = stackBoardController->level();
    for (const WordObject* w : *stackBoardController->wordObjects)
        if (!level.foundedWords.Contains(w->stackWord)) return false;
    return true;
}

// ---- lifecycle ----

void TutorialManager::subscribe(bool on) {
    // Keeps registration balanced: a repeated enable adds no second listener, and disabling on a
    // level that never subscribed does nothing.
    if (on == subscribed_) return;
    subscribed_ = on;
    auto hook = [on](GameEvent* event, const Listener& listener) {
        GameEvent::Subscribe(event, listener, on);
    };
    hook(showWordsEvent, Listener::Make<&TutorialManager::OnShowWords>(this));
    hook(ShowWordHelpEvent, Listener::Make<&TutorialManager::OnShowWordHelp>(this));
    hook(ShowInstagramTutorialEvent, Listener::Make<&TutorialManager::OnShowInstagramTutorial>(this));
    hook(wordPotEvent, Listener::Make<&TutorialManager::OnShowWordsPotTutorial>(this));
    hook(WordFoundedEvent, Listener::Make<&TutorialManager::OnWordFounded>(this));
    hook(CreateStackBoardEvent, Listener::Make<&TutorialManager::OnCreateStackBoard>(this));
}

void TutorialManager::OnEnable() {
    if (!normalLevel()) {
        showWaitPanel(false);
        return;
    }
    showWaitPanel(true);
    subscribe(true);
    // Called directly, since a board created before the subscription raised its event unheard.
    OnCreateStackBoard();
}

void TutorialManager::OnDisable() {
    subscribe(false);
}

void TutorialManager::showWaitPanel(bool on) {
    if (waitPanel) waitPanel->SetActive(on);
}

void TutorialManager::show(SubjectTutorial* popUp) {
    if (popUp) popUp->gameObject().SetActive(true);
    // Lifted even without a pop-up, so a missing one cannot leave the panel up.
    showWaitPanel(false);
}

// ---- handlers ----

void TutorialManager::OnCreateStackBoard() {
    // Steps still waiting belong to the old board and would otherwise open over the new one.
    StopAllRoutines();
    showWaitPanel(false);
    for (engine::GameObject* o : tutorialObjects)
        if (o) o->SetActive(false);
    // Only a pop-up that takes the board is waited for; the level-start call-outs leave the board
    // playable, so a find started before one shows is not cut off.
    if (guideDue()) showWaitPanel(true);
}

void TutorialManager::OnShowWords() {
    tutorialCounter = 0;
    const int level = levelNumber();
    if (level == 2 && !TutorialFlags::IsSet(TutorialFlags::kLevel2)) StartRoutine(subjectRoutine());
    if (guideDue()) StartRoutine(guidedStep(kStepDelay));
    for (const LevelStart& t : levelStarts()) {
        // A call-out without a pop-up is skipped before its flag is set, so it is not used up.
        if (!t.popUp || !levelStartDue(t)) continue;
        // Set before the delay, so showing the words again in the meantime cannot start the same
        // call-out twice.
        TutorialFlags::Set(t.flag);
        StartRoutine(levelStartRoutine(t.popUp));
    }
}

engine::Routine TutorialManager::subjectRoutine() {
    co_await engine::Wait(kSubjectDelay);
    // Checks every frame until no other tutorial is active. A word found on level 2 sets the flag
    // from outside, which ends the loop without showing anything.
    while (!TutorialFlags::IsSet(TutorialFlags::kLevel2)) {
        if (!TutorialActive()) {
            TutorialFlags::Set(TutorialFlags::kLevel2);
            show(subjectTutorial_Level_2);
            break;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine TutorialManager::levelStartRoutine(SubjectTutorial* popUp) {
    co_await engine::Wait(kStepDelay);
    show(popUp);
}

engine::Routine TutorialManager::guidedStep(float delay) {
    co_await engine::Wait(delay);
    // Looked up after the wait, because the board may have changed during it.
    const VisibleWord* word = wordToFind();
    if (!word) {
        // Nothing to point at: a level already complete counts as a guide that ended; otherwise
        // this step is left out and the next word found moves the guide on.
        showWaitPanel(false);
        if (boardComplete()) {
            engine::Log::Info("The first level is already complete; its guide counts as ended");
            endGuide();
        }
        co_return;
    }
    // tutorialCounter is the index of the current step; once it equals the number of pop-ups there
    // is nothing left to show.
    if (tutorialCounter >= static_cast<int>(wordTutorials_Level_1.size())) co_return;
    WordTutorial* popUp = wordTutorials_Level_1[static_cast<std::size_t>(tutorialCounter)];
    // The first step has its own text; all later ones share the second.
    const std::string& term = tutorialCounter == 0 ? I2_Tutorial_Level1_1 : I2_Tutorial_Level1_2;
    popUp->word = *word;
    popUp->Init(word->visibleCells.front(), word->visibleCells.back(),
                TutorialText::WithWord(term, word->wordObject->mainWord));
    popUp->gameObject().SetActive(true);
    showWaitPanel(false);
}

void TutorialManager::endGuide() {
    showWaitPanel(false);
    TutorialFlags::Set(TutorialFlags::kLevel1);
    TutorialFlags::Set(TutorialFlags::kWordsPotEnabled);
    // Raised after the flags are stored, so a listener that asks wordsPotEnabled already gets
    // true.
    if (EnableWordsPotEvent) EnableWordsPotEvent->Raise();
}

void TutorialManager::OnWordFounded() {
    if (wordTutorial) wordTutorial->gameObject().SetActive(false);
    const int level = levelNumber();
    if (level == 2 && !TutorialFlags::IsSet(TutorialFlags::kLevel2))
        TutorialFlags::Set(TutorialFlags::kLevel2);
    if (level != 1 || TutorialFlags::IsSet(TutorialFlags::kLevel1)) return;
    // Stays up until the next step shows its pop-up or the guide ends.
    showWaitPanel(true);
    if (tutorialCounter < static_cast<int>(wordTutorials_Level_1.size()))
        wordTutorials_Level_1[static_cast<std::size_t>(tutorialCounter)]->gameObject().SetActive(false);
    // With two pop-ups, the first find moves the counter to 1 and starts the second step; the next
    // find makes it 2 and ends the guide.
    ++tutorialCounter;
    if (tutorialCounter < static_cast<int>(wordTutorials_Level_1.size()))
        StartRoutine(guidedStep(kStepDelay));
    else
        endGuide();
}

void TutorialManager::OnShowWordHelp() {
    // Without a configuration the limit is 0, so levels from 1 up get no idle hint.
    const int maxLevel = gameplayRemote ? gameplayRemote->helpWord_maxLevel() : 0;
    if (levelNumber() > maxLevel || TutorialActive()) return;
    StartRoutine(idleHint());
}

engine::Routine TutorialManager::idleHint() {
    co_await engine::NextFrame();
    const VisibleWord* word = wordToFind();
    // Checked again because another tutorial may have opened during the frame waited.
    if (!word || !wordTutorial || TutorialActive()) co_return;
    wordTutorial->word = *word;
    wordTutorial->Init(word->visibleCells.front(), word->visibleCells.back(),
                       TutorialText::WithWord(I2_Tutorial_Level5_1, word->wordObject->mainWord));
    wordTutorial->gameObject().SetActive(true);
    showWaitPanel(false);
}

void TutorialManager::OnShowInstagramTutorial() {
    const Gameplay_RemoteConfigData* g = gameplayRemote;
    if (!g) return;
    const int level = levelNumber();
    // Both limits must be passed: with a word-help limit of 10 and an Instagram level of 8, this
    // starts at level 11.
    if (level <= g->helpWord_maxLevel() || level < g->tutorialLevel_instagram()) return;
    if (instagramTutorial_Level_11 && !TutorialFlags::IsSet(TutorialFlags::kInstagram) && !TutorialActive()) {
        TutorialFlags::Set(TutorialFlags::kInstagram);
        StartRoutine(instagramLater());
    }
    // Raised on every call that gets this far, whether or not the call-out was started.
    if (EnableInstagramBtnEvent) EnableInstagramBtnEvent->Raise();
}

engine::Routine TutorialManager::instagramLater() {
    co_await engine::Wait(kInstagramDelay);
    show(instagramTutorial_Level_11);
}

void TutorialManager::OnShowWordsPotTutorial() {
    // Returning before the flag is set keeps the call-out available for a later event.
    if (TutorialFlags::IsSet(TutorialFlags::kWordsPot) || TutorialActive() || !wordsPotEnabled()) return;
    show(wordsPotTutorial);
    TutorialFlags::Set(TutorialFlags::kWordsPot);
}

}  // namespace tilefall
