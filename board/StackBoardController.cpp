/*
 * Runs the letter board from build to level end. A create event starts a short frame count in
 * Update, after which BuildBoard restores the saved board or lays out a new one. While a touch is
 * held, Update recomputes the selection every frame, and on release judgeSelection sorts it into
 * repeated, board, pot, wrong or one-letter. An accepted board word goes through updateBoard,
 * which settles the grid, looks for readable words and may reshuffle by itself. Tiles are held by
 * raw pointer in the selection and in visibleWords, so both must be emptied before the word
 * objects are destroyed.
 */
#include "board/StackBoardController.h"

#include <algorithm>
#include <cmath>

#include "board/BoardAudio.h"
#include "board/BoardLetters.h"
#include "board/BoardMissingWord.h"
#include "board/BoardPotLetters.h"
#include "board/BoardSelectionDisplay.h"
#include "board/BoardTutorial.h"
#include "board/BoardWordsPot.h"
#include "board/GridCell.h"
#include "board/StackCell.h"
#include "board/StackCellShadow.h"
#include "core/AddPointsEvent.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayoutSystem.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "level/FoundedWordsArray.h"
#include "level/Level.h"
#include "level/LevelHolder.h"
#include "level/SavedLevelState.h"
#include "platform/LocalizationManager.h"

namespace tilefall {

namespace {
using Listener = GameEvent::Listener;

// Cycles through 0 to 9: 8 gives 9, and 9 gives 0. Counters start at 0 and are stepped before use,
// so the first sound of a drag is entry 1, and entry 0 is heard on the tenth step.
int stepPitch(int counter) {
    return counter + 1 == 10 ? 0 : counter + 1;
}

// Compares positions, not pointers, so whichever tile stands in the slot counts as the same.
bool sameSlot(const StackCell* a, const StackCell* b) {
    return a->row() == b->row() && a->col() == b->col();
}

// Depth first, parent before children. Once found is set, the remaining calls return at once, so
// the first match in hierarchy order wins.
template <class Pred>
void findTagged(engine::GameObject* object, const Pred& pred, engine::GameObject*& found) {
    if (found) return;
    if (pred(object)) {
        found = object;
        return;
    }
    for (engine::GameObject* child : object->children()) findTagged(child, pred, found);
}
}  // namespace

StackBoardController::~StackBoardController() = default;

// Without a levels holder the controller works on its own unheldLevel_, so callers can use the
// result without a null check.
Level& StackBoardController::level() const {
    return normalLevelsHolder ? normalLevelsHolder->currentLevel() : unheldLevel_;
}

// Returned by reference on purpose: the shuffle code copies the generator's state and later
// assigns it back to undo its draws.
RandomXor32& StackBoardController::generator() {
    return boardRandom ? *boardRandom : unwiredRandom_;
}

MGrid::BoardRect StackBoardController::boardRect() const {
    const engine::RectTransform& r = boardRectTransform ? *boardRectTransform : rectTransform();
    const engine::Vec2 size = r.size();
    return {size.x, size.y};
}

// ---- events ----

void StackBoardController::subscribe(bool on) {
    auto hook = [on](GameEvent* event, const Listener& listener) {
        GameEvent::Subscribe(event, listener, on);
    };
    hook(CreateStackBoardEvent, Listener::Make<&StackBoardController::OnCreateStackBoard>(this));
    hook(showWordsEvent, Listener::Make<&StackBoardController::OnShowWords>(this));
    hook(shuffleEvent, Listener::Make<&StackBoardController::OnShuffle>(this));
    hook(stackBoardGuideEvent, Listener::Make<&StackBoardController::OnStackGuide>(this));
    hook(topBoardGuideEvent, Listener::Make<&StackBoardController::OnTopGuide>(this));
}

void StackBoardController::OnEnable() {
    wrongCounts = 0;
    help_dt = 0.f;
    instagram_dt = 0.f;
    subscribe(true);
}

void StackBoardController::OnDisable() {
    subscribe(false);
    cancelSelection();
}

// Only schedules the build: onshow makes Update count frames and call BuildBoard at frame
// kBuildFrame. wordsShown_ goes back to false so that a reshuffle during the build is not
// announced to the player.
void StackBoardController::OnCreateStackBoard() {
    if (wordsPotHolder) wordsPotHolder->Init();
    frameCounter = 0;
    instagram_dt = 0.f;
    wrongCounts = 0;
    help_dt = 0.f;
    onshow = true;
    wordsShown_ = false;
}

void StackBoardController::OnShowWords() {
    help_dt = 0.f;
    wordsShown_ = true;
    if (!wordObjects) return;
    for (WordObject* word : *wordObjects)
        for (StackCell* cell : word->cells) cell->active = true;
}

// The drag is measured from the tile's centre, not from where the finger landed, so an off-centre
// touch does not tilt the direction. Selecting begins in the next Update that sees touchDown.
void StackBoardController::OnCellTouchDown(StackCell* stackCell) {
    touchPointStart = stackCell->center();
    touchedCell = stackCell->gridCell;
    touchDown = true;
    if (missingWord) missingWord->DragStarted();
}

// ---- building ----

void StackBoardController::BuildBoard() {
    if (stackCellShadow) {
        stackCellShadow->Init();
        ShowShadow();
    }
    // visibleWords and the selection point at tiles of the old board, so both are emptied before
    // the old words are destroyed further down. cancelSelection also calls OnDeselect on tiles,
    // which therefore must still exist.
    visibleWords.clear();
    // Brings the layout up to date before boardRect() reads the size that the tiles are fitted to.
    engine::LayoutSystem::ForceRebuild();
    cancelSelection();
    autoReshuffles = 0;
    Level& lv = level();

    // The level's words by position, leaving out the found ones.
    std::vector<std::pair<std::string, std::string>> pairs;
    const std::size_t n = std::min(lv.stackWords.size(), lv.mainWords.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& stack = lv.stackWords[i];
        if (stack.empty()) {
            engine::Log::Warning("Level " + std::to_string(lv.levelNumber) +
                                 " has an empty word; it is left out");
            continue;
        }
        if (lv.foundedWords.Contains(stack)) continue;
        // A word listed twice gets one set of tiles. targetWordCount skips repeats and empty
        // entries in the same way; if the two rules drift apart, the level ends too early or
        // never.
        if (std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == stack; }))
            continue;
        pairs.emplace_back(stack, lv.mainWords[i]);
    }

    if (wordObjects)
        for (WordObject* word : *wordObjects) word->destroy();
    wordObjects.reset();

    int columns = gameplay_remote ? gameplay_remote->maxStackColumns() : 9;
    int rowsLimit = gameplay_remote ? gameplay_remote->maxStackRows() : 13;
    MGrid::ClampLimits(columns, rowsLimit);
    grid = std::make_unique<MGrid>(columns, rowsLimit, gameplay_remote, generator());
    wordObjects =
        std::make_unique<WordObjectArray>(&gameObject(), boardRect(), &lv, grid.get(), cellTemplate, this);
    // A non-empty array straight after construction means that a saved board was restored; only an
    // empty one is filled from the level's words.
    if (wordObjects->Count() != 0) {
        countMissingAsFound(pairs);
    } else {
        int index = 0;
        for (const auto& [stack, main] : pairs)
            wordObjects->Add(std::make_unique<WordObject>(&gameObject(), stack, main, cellTemplate, this,
                                                          generator(), index, false, false));
        wordObjects->shuffle();
        grid->AddWords(wordObjects->ToArray(), boardRect(), false);
        wordObjects->update();
    }
    reArrangeCells();
    findVisibleWords();
    availabilityDirty_ = true;
    completeIfAllFound();
}

void StackBoardController::countMissingAsFound(
    const std::vector<std::pair<std::string, std::string>>& unfound) {
    // A restored board holds the words still to find. A level word that is neither on it nor
    // among the found words lost its found mark (a missing or unreadable found-words key): it was
    // found, and counts as found again so that the level can end.
    Level& lv = level();
    for (const auto& pair : unfound) {
        const std::string& stack = pair.first;
        if (wordObjects->Find([&](const WordObject* w) { return w->stackWord == stack; })) continue;
        engine::Log::Warning("Level " + std::to_string(lv.levelNumber) + ": the word \"" + stack +
                             "\" is neither on the saved board nor found; it counts as found");
        lv.foundedWords.Add(stack);
    }
}

void StackBoardController::completeIfAllFound() {
    // A save from before the level's end was stored in one piece may hold every word found with
    // the level not moved on: the level ends now instead of showing an empty board for good.
    const int target = targetWordCount();
    // A level without usable words has a target of 0, which zero found words would already meet;
    // the first test keeps such a level from ending the moment it is built.
    if (target == 0 || foundTargetCount() < target) return;
    engine::Log::Warning("Level " + std::to_string(level().levelNumber) +
                         ": every word was already found; the level ends");
    engine::Preferences::Batch batch(engine::Preferences::Current());
    completeLevel();
}

// ---- frames ----

void StackBoardController::Update() {
    // Checking whether a shuffle would change anything takes trial layouts, so board changes only
    // set the flag and the check runs once, on the next frame.
    if (availabilityDirty_) publishShuffleAvailable();
    if (onshow) {
        pitchCounter = 0;
        if (++frameCounter >= kBuildFrame) {
            onshow = false;
            BuildBoard();
        }
    }
    if (touchDown) {
        // Tiles that dropped out of the selection are deselected one frame late. If a drag shrinks
        // from three tiles to two, lastTouchedWord still holds three, and the third is released
        // here on the next frame, before a release of the touch is judged.
        for (StackCell* cell : lastTouchedWord) {
            const bool kept = std::any_of(touchedWord.begin(), touchedWord.end(),
                                          [&](const StackCell* t) { return sameSlot(t, cell); });
            if (!kept) cell->OnDeselect();
        }
        const engine::Input& input = engine::Engine::Instance().input();
        // On release the selection of the last tracked frame is judged; the pointer's final
        // position is not read again. The timers skip this frame.
        if (!input.GetMouseButton(0)) {
            touchDown = false;
            judgeSelection();
            return;
        }
        trackSelection();
    } else {
        pitchCounter = 0;
        pitchBackCounter = 0;
    }
    runTimers();
}

// Rebuilds the whole selection from the pointer position instead of extending it, so turning the
// drag or pulling it back needs no special case. The old selection is kept in lastTouchedWord for
// the sound choice below and for Update's deselecting.
void StackBoardController::trackSelection() {
    lastTouchedWord.assign(touchedWord.begin(), touchedWord.end());
    touchedWord.clear();
    computeSelection(engine::Engine::Instance().input().mousePosition());
    selectionText_.clear();
    for (const StackCell* cell : touchedWord) BoardLetters::Append(selectionText_, cell->letter);
    if (selectedWordController) selectedWordController->showWord(selectionText_);
    // Only the number of tiles decides the sound: swinging from two tiles on the right to two
    // tiles above is silent.
    if (touchedWord.size() > lastTouchedWord.size()) {
        pitchCounter = stepPitch(pitchCounter);
        if (pitchCounter < static_cast<int>(cellSelectAudioEffects.size()))
            play(cellSelectAudioEffects[pitchCounter]);
    } else if (touchedWord.size() < lastTouchedWord.size()) {
        pitchBackCounter = stepPitch(pitchBackCounter);
        if (pitchBackCounter < static_cast<int>(cellDeselectAudioEffects.size()))
            play(cellDeselectAudioEffects[pitchBackCounter]);
    }
}

// Picks one of four directions from the drag vector, then walks from slot to slot while the
// pointer has passed the near edge of the next tile. A vector of (30, -10) reads right and (10,
// -30) reads down; an exact diagonal or no movement counts as horizontal. The walk stops at the
// first empty slot, so a selection is an unbroken straight line. OnSelect runs on selected tiles
// in every tracked frame, not just when they join.
void StackBoardController::computeSelection(engine::Vec2 p) {
    if (!touchedCell || !touchedCell->cell) return;
    const engine::Vec2 v = p - touchPointStart;
    const bool vertical = std::fabs(v.y) > std::fabs(v.x);  // 45 < angle < 135
    const bool up = vertical && v.y >= 0;
    const bool down = vertical && v.y < 0;
    const bool left = !vertical && v.x < 0;
    GridCell* slot = touchedCell;
    slot->cell->OnSelect();
    touchedWord.push_back(slot->cell);
    for (;;) {
        GridCell* next = up ? slot->Top : down ? slot->Bottom : left ? slot->Left : slot->Right;
        if (!next || !next->cell) break;
        const StackCell* c = next->cell;
        const bool passed = up     ? p.y > c->bottom_t().y
                            : down ? p.y < c->top_t().y
                            : left ? p.x < c->right_t().x
                                   : p.x > c->left_t().x;
        if (!passed) break;
        next->cell->OnSelect();
        touchedWord.push_back(next->cell);
        slot = next;
    }
}

void StackBoardController::runTimers() {
    const float frame = engine::Time::deltaTime();
    const int wrongLimit = gameplay_remote ? gameplay_remote->instagram_wrongCount() : 0;
    // A limit of 0 switches this prompt off. wrongCounts grows only with wrong words of two or
    // more letters and starts over after an accepted word; a repeated word leaves it alone.
    if (wrongLimit > 0 && wrongCounts >= wrongLimit) {
        wrongCounts = 0;
        if (ShowInstagramTutorialEvent) ShowInstagramTutorialEvent->Raise();
    }
    help_dt += frame;
    // The clock keeps running while no word is readable, so the help may be raised as soon as one
    // is. Resetting it on each raise makes the help come back after another kWordHelpSeconds.
    if (help_dt > kWordHelpSeconds && !visibleWords.empty()) {
        help_dt = 0.f;
        if (ShowWordHelpEvent) ShowWordHelpEvent->Raise();
    }
    instagram_dt += frame;
    const float instagramTime = gameplay_remote ? gameplay_remote->instagram_time() : 0.f;
    if (instagram_dt > instagramTime && !visibleWords.empty()) {
        instagram_dt = 0.f;
        if (ShowInstagramTutorialEvent) ShowInstagramTutorialEvent->Raise();
    }
}

// ---- judging ----

void StackBoardController::judgeSelection() {
    selectionText_.clear();
    for (const StackCell* cell : touchedWord) BoardLetters::Append(selectionText_, cell->letter);
    const std::string text = selectionText_;
    WordObject* w = nullptr;
    if (wordObjects) w = wordObjects->Find([&](const WordObject* word) { return word->stackWord == text; });
    const bool potValue = wordsPotHolder && wordsPotHolder->words(text);
    const Level& lv = level();
    bool repeated = lv.foundedWords.Contains(text);
    // A text found earlier as a pot word is a repeat only if no board word matches it; otherwise
    // the player could not clear that board word.
    if (!repeated && !w && wordsPotHolder) {
        const auto& pot = wordsPotHolder->foundedWords_Level();
        repeated = std::find(pot.begin(), pot.end(), text) != pot.end();
    }

    if (repeated) {
        play("game_duplicated");
        if (WrongWordEvent) WrongWordEvent->Raise({text});
        if (selectedWordController) selectedWordController->wrongWord();
        for (StackCell* cell : touchedWord) cell->OnDuplicatedWord();
    } else if (w) {
        acceptBoardWord(w);
    } else if (potValue && tutorialManager && tutorialManager->wordsPotEnabled()) {
        acceptPotWord(text);
    } else if (touchedWord.size() > 1) {
        ++wrongCounts;
        play("game_wordWrong");
        if (WrongWordEvent) WrongWordEvent->Raise({text});
        if (selectedWordController) selectedWordController->wrongWord();
        // Selections are straight lines, so the first two tiles are enough to tell a column from a
        // row.
        const bool vertical = touchedWord[0]->row() != touchedWord[1]->row();
        for (StackCell* cell : touchedWord) cell->OnWordFinished(vertical);
        const bool levelWord =
            std::find(lv.stackWords.begin(), lv.stackWords.end(), text) != lv.stackWords.end();
        // Reports only texts that neither the pot nor the level knows. A pot word tried while the
        // pot is disabled is judged wrong, but is not reported as unknown.
        if (missingWord && touchedWord.size() >= BoardMissingWord::kMinLetters && !potValue && !levelWord)
            missingWord->UnknownWord(text, lv.typeInPlay(), lv.levelNumber);
    } else {
        if (selectedWordController) selectedWordController->oneLetter();
        for (StackCell* cell : touchedWord) cell->OnOneLetter();
    }
    touchedWord.clear();
    lastTouchedWord.clear();
}

void StackBoardController::acceptBoardWord(WordObject* w) {
    play("game_wordRight");
    if (selectedWordController) selectedWordController->correctWord();
    const std::string stackWord = w->stackWord;
    // The event carries a pointer to the live selection, which judgeSelection clears soon after; a
    // listener that needs the tiles later must copy the list.
    if (WordFoundedEvent)
        WordFoundedEvent->Raise(
            {stackWord, static_cast<const std::vector<StackCell*>*>(&touchedWord), animatedLetterParent});
    for (StackCell* cell : touchedWord) cell->OnWordFounded();
    wrongCounts = 0;
    help_dt = 0.f;
    instagram_dt = 0.f;
    Level& lv = level();
    // The found word, the board after it and, for the last word, the level's end (counter,
    // rewards due, cleared state) are stored together: a kill leaves all of it or none.
    engine::Preferences::Batch batch(engine::Preferences::Current());
    lv.foundedWords.Add(stackWord);
    // Counted after the Add, so the word just found is included. With four target words, the
    // fourth one makes this 4 >= 4 and ends the level.
    const bool completed = foundTargetCount() >= targetWordCount();
    if (completed) completeLevel();
    updateBoard();
    if (completed) {
        // The upkeep above saves the (now empty) board again; the level is over, so drop it.
        WordObjectArray::ClearPrefs(lv.typeInPlay());
    } else if (wordObjects) {
        wordObjects->update();
    }
}

// Both callers open a Preferences batch first, so that these removals are stored together with
// whatever the completion event writes. Any new caller needs to do the same.
void StackBoardController::completeLevel() {
    if (LevelCompletedEvent) LevelCompletedEvent->Raise();
    if (wordsPotHolder) wordsPotHolder->ClearOnLevelEnd();
    const LevelType type = level().typeInPlay();
    SavedLevelState::ClearTopBoardHints(type);
    FoundedWordsArray::ClearPrefs(type);
    WordObjectArray::ClearPrefs(type);
}

// The word counts for the pot, not for the board: its tiles leave the selection through
// OnOneLetter, and neither updateBoard nor the level's found words are touched.
void StackBoardController::acceptPotWord(const std::string& text) {
    if (selectedWordController) selectedWordController->correctWord();
    engine::GameObject* button = findWordsPotButton();
    if (!button) {
        // Without the pot button the word is not taken; the tiles still leave the selection.
        for (StackCell* cell : touchedWord) cell->OnOneLetter();
        return;
    }
    wrongCounts = 0;
    play("game_podWord");
    for (StackCell* cell : touchedWord) {
        if (potLetters) potLetters->FlyToPot(*cell, *button);
        cell->OnOneLetter();
    }
    // The holder needs no null check here, because judgeSelection comes this way only after the
    // holder itself recognised the text.
    wordsPotHolder->AddWord(text);
    StartRoutine(raisePotEventsLater());
}

// Runs as a coroutine 0.4 seconds after the word was taken. The button is tested again after the
// wait, since it was looked up before it.
engine::Routine StackBoardController::raisePotEventsLater() {
    co_await engine::Wait(0.4);
    if (wordPotEvent) wordPotEvent->Raise();
    if (wordsPotButton && addTournamentPointsEvent)
        addTournamentPointsEvent->Raise(&wordsPotButton->rect(), 1);
}

// The search through the scene is done until it succeeds once, and the result is then reused. A
// failed search is not remembered, so the next pot word looks again.
engine::GameObject* StackBoardController::findWordsPotButton() {
    if (wordsPotButton) return wordsPotButton.get();
    engine::GameObject* found = nullptr;
    for (engine::GameObject* root : gameObject().scene().rootObjects())
        findTagged(
            root, [](const engine::GameObject* o) { return o->tag == "wordspot"; }, found);
    wordsPotButton = found;
    return found;
}

int StackBoardController::targetWordCount() const {
    // Only words that can stand on the board count: a level whose word list holds an empty piece
    // (a trailing comma in the sheet) can still be completed.
    const Level& lv = level();
    const std::size_t n = std::min(lv.stackWords.size(), lv.mainWords.size());
    int count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& w = lv.stackWords[i];
        // Counts a word only at its first place in the list: the search covers entries 0 to i - 1,
        // and finding nothing there means it is new. "CAT", "DOG", "CAT" and an empty entry give
        // 2.
        if (w.empty() || std::find(lv.stackWords.begin(), lv.stackWords.begin() + static_cast<long>(i), w) !=
                             lv.stackWords.begin() + static_cast<long>(i))
            continue;
        ++count;
    }
    return count;
}

int StackBoardController::foundTargetCount() const {
    // Found words that are not words of this level (a damaged save) do not count.
    const Level& lv = level();
    int count = 0;
    for (const std::string& w : lv.foundedWords)
        if (std::find(lv.stackWords.begin(), lv.stackWords.end(), w) != lv.stackWords.end()) ++count;
    return count;
}

void StackBoardController::play(const std::string& item, float pitch) const {
    if (audio) audio->Item_Play(item, pitch);
}

// Called before tiles are moved or destroyed and when the component is disabled, so that no drag
// goes on with stale tiles. The next drag has to start with a new OnCellTouchDown.
void StackBoardController::cancelSelection() {
    if (touchDown)
        for (StackCell* cell : touchedWord) cell->OnDeselect();
    touchDown = false;
    touchedCell = nullptr;
    touchedWord.clear();
    lastTouchedWord.clear();
}

// ---- upkeep ----

void StackBoardController::collectActiveCells(std::vector<StackCell*>& out) const {
    out.clear();
    if (!wordObjects) return;
    for (const WordObject* word : *wordObjects)
        for (StackCell* cell : word->cells)
            if (cell->isActive()) out.push_back(cell);
}

// Follows four rays from the start tile at once and drops a ray at its first gap or differing
// letter. For "CAT" from a C, step 1 keeps the directions whose neighbour is A, and step 2 those
// with a T after it. The caller has already matched letter 0, so a one-letter word succeeds
// without a step. These are the same neighbour links that computeSelection walks, so a word found
// here can also be dragged.
bool StackBoardController::readsFrom(const StackCell* start, const std::u16string& letters,
                                     std::vector<StackCell*>& out) const {
    // Rays: right, left, up, down.
    GridCell* ray[4] = {start->gridCell, start->gridCell, start->gridCell, start->gridCell};
    bool alive[4] = {true, true, true, true};
    for (std::size_t k = 1; k < letters.size(); ++k) {
        bool any = false;
        for (int d = 0; d < 4; ++d) {
            if (!alive[d]) continue;
            GridCell* g = ray[d];
            GridCell* next = d == 0 ? g->Right : d == 1 ? g->Left : d == 2 ? g->Top : g->Bottom;
            if (!next || !next->cell || next->cell->letter != letters[k]) {
                alive[d] = false;
                continue;
            }
            ray[d] = next;
            any = true;
        }
        if (!any) return false;
    }
    // If several directions spell the word, the first surviving one in this order supplies the
    // tiles, which are then the ones a guide marks.
    static constexpr int kPreference[4] = {0, 2, 3, 1};  // right, up, down, left
    for (int d : kPreference) {
        if (!alive[d]) continue;
        out.clear();
        GridCell* g = start->gridCell;
        for (std::size_t k = 0; k < letters.size(); ++k) {
            out.push_back(g->cell);
            // After the last letter this steps beyond the word and may give null, but the loop
            // ends before g is used again.
            g = d == 0 ? g->Right : d == 1 ? g->Left : d == 2 ? g->Top : g->Bottom;
        }
        return true;
    }
    return false;
}

// Records one readable place for each word still to find, and reshuffles if there is none. It
// calls reShuffle, which calls it back, so the two recurse until a word is readable, no other
// layout exists or kMaxAutoReshuffles is reached. wordObjects must be set; the callers make sure
// of it.
void StackBoardController::findVisibleWords() {
    visibleWords.clear();
    collectActiveCells(scratchCells_);
    const Level& lv = level();
    for (WordObject* word : *wordObjects) {
        if (lv.foundedWords.Contains(word->stackWord)) continue;
        const std::u16string letters = BoardLetters::Decode(word->stackWord);
        if (letters.empty()) continue;
        for (const StackCell* candidate : scratchCells_) {
            if (candidate->letter != letters[0] || !candidate->gridCell) continue;
            VisibleWord visible{word, {}};
            if (readsFrom(candidate, letters, visible.visibleCells)) {
                visibleWords.push_back(std::move(visible));
                break;
            }
        }
    }
    const bool wordsLeft = std::any_of(wordObjects->begin(), wordObjects->end(), [&](const WordObject* w) {
        return !lv.foundedWords.Contains(w->stackWord);
    });
    // The target test keeps a finished level from being reshuffled.
    if (visibleWords.empty() && wordsLeft && foundTargetCount() < targetWordCount()) {
        // The counter returns to 0 only when a readable word turns up or a board is built, which
        // bounds the recursion. It also limits the announcement below to the first reshuffle in a
        // row.
        if (autoReshuffles >= kMaxAutoReshuffles) {
            engine::Log::Error("No board word can be read after " + std::to_string(kMaxAutoReshuffles) +
                               " reshuffles in a row; the board is left as it is");
        } else {
            // The player is told when the board they are looking at changes by itself.
            if (autoReshuffles == 0 && wordsShown_ && !playerShuffle_ && autoShuffledEvent)
                autoShuffledEvent->Raise();
            ++autoReshuffles;
            ++autoReshufflesTotal;
            // The nested call has already refilled visibleWords and stored the last visible word
            // for the new layout, so nothing is left to do here.
            if (reShuffle()) return;  // the reshuffle looked for visible words again
            engine::Log::Error(
                "No board word can be read and the letters have no other layout; the "
                "board is left as it is");
        }
    } else if (!visibleWords.empty()) {
        autoReshuffles = 0;
    }
    if (!lastVisibleWord) return;
    const std::string language =
        languageName.empty() ? platform::LocalizationManager::Current().CurrentLanguage() : languageName;
    if (visibleWords.empty()) {
        (*lastVisibleWord)[language] = "empty";
    } else {
        // The level's two word lists match by position: if the first readable word is
        // stackWords[2], mainWords[2] is stored under the language. A word that is not in the
        // level leaves the old entry as it was.
        const std::string& first = visibleWords.front().wordObject->stackWord;
        auto it = std::find(lv.stackWords.begin(), lv.stackWords.end(), first);
        const auto i = static_cast<std::size_t>(it - lv.stackWords.begin());
        if (it != lv.stackWords.end() && i < lv.mainWords.size())
            (*lastVisibleWord)[language] = lv.mainWords[i];
    }
}

void StackBoardController::reArrangeCells() {
    collectActiveCells(scratchCells_);
    // Sibling order sets drawing order, so tiles of higher rows are drawn over those below them.
    // The stable sort keeps tiles within a row in their present order.
    std::stable_sort(scratchCells_.begin(), scratchCells_.end(),
                     [](const StackCell* a, const StackCell* b) { return a->row() < b->row(); });
    for (std::size_t i = 0; i < scratchCells_.size(); ++i)
        scratchCells_[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
    if (!stackCellShadow) return;
    if (scratchCells_.empty()) {
        stackCellShadow->gameObject().SetActive(false);
        return;
    }
    const engine::Vec2 size = scratchCells_.front()->getSize();
    int bottom = 0;
    float x = 100000.f;
    // The strip spans the bottom row: it starts at the leftmost tile's endPosition and is one tile
    // width long for each tile in row 0. Five tiles of width 80 give 400.
    for (const StackCell* cell : scratchCells_) {
        if (cell->row() != 0) continue;
        ++bottom;
        x = std::min(x, cell->endPosition.x);
    }
    ShowShadow();
    // Done after the tiles have their indexes, so the strip ends up first and is drawn behind all
    // of them.
    stackCellShadow->gameObject().SetSiblingIndex(0);
    stackCellShadow->setSizeAndPosition({x, 0.f}, static_cast<float>(bottom) * size.x, size.y);
}

void StackBoardController::ShowShadow() {
    // Hiding the strip hands it back to its pool, which re-parents it under the pool object on the
    // next frame; bring it back under the board before showing it, or it is drawn elsewhere.
    engine::GameObject& strip = stackCellShadow->gameObject();
    if (strip.parent() != &gameObject()) strip.SetParent(&gameObject(), false);
    strip.SetActive(true);
}

// The grid settles first, because drawing order and readable words both depend on the tiles' new
// slots. findVisibleWords may swap in a whole new grid, so the grid from before that call must not
// be kept.
void StackBoardController::updateBoard() {
    if (!grid || !wordObjects) return;
    grid->updateBoard(boardRect());
    reArrangeCells();
    findVisibleWords();
    giveCellsBack();
    availabilityDirty_ = true;
}

// A word can be spelled with tiles that belong to other words. If the player used another word's
// A, that word now holds an inactive tile while the found word's own A is still on the board.
// Found words are removed first, and each remaining word then swaps its inactive tiles for active
// ones of the same letter that no remaining word owns.
void StackBoardController::giveCellsBack() {
    if (!wordObjects) return;
    std::vector<StackCell*> available;
    collectActiveCells(available);
    const Level& lv = level();
    wordObjects->RemoveAll([&](const WordObject* w) { return lv.foundedWords.Contains(w->stackWord); });
    std::vector<int> owned;
    for (const WordObject* word : *wordObjects)
        for (const StackCell* cell : word->cells) owned.push_back(cell->index);
    for (WordObject* word : *wordObjects) {
        for (StackCell*& cell : word->cells) {
            if (cell->isActive()) continue;
            auto it = std::find_if(available.begin(), available.end(), [&](const StackCell* a) {
                return a->letter == cell->letter &&
                       std::find(owned.begin(), owned.end(), a->index) == owned.end();
            });
            if (it == available.end()) continue;
            cell = *it;
            // A tile handed out leaves the pool, so two words cannot receive the same one; owned
            // was filled before the swaps and does not know about it.
            available.erase(it);
        }
    }
}

// Draws up to kShuffleDraws trial layouts until one differs in its letters from the present grid.
// On false, fresh holds the last rejected trial and the words have been through its placing, so
// callers must follow up with restoreSlots.
bool StackBoardController::placeOtherwise(const std::vector<WordObject*>& words,
                                          std::unique_ptr<MGrid>& fresh) {
    int columns = gameplay_remote ? gameplay_remote->maxStackColumns() : 9;
    int rowsLimit = gameplay_remote ? gameplay_remote->maxStackRows() : 13;
    MGrid::ClampLimits(columns, rowsLimit);
    for (int draw = 0; draw < kShuffleDraws; ++draw) {
        fresh = std::make_unique<MGrid>(columns, rowsLimit, gameplay_remote, generator());
        fresh->PlaceWords(words);
        if (!grid || !fresh->SameLetters(*grid)) return true;
        // A layout that did not change is drawn again, as the next shuffle would be.
        fresh->SkipLayoutDraws();
    }
    return false;
}

// Puts the board back after trial layouts. The orientations are matched by position, so the word
// list must be in the same order as when they were saved.
void StackBoardController::restoreSlots(const std::vector<WordOrientation>& orientations) {
    std::size_t i = 0;
    for (WordObject* word : *wordObjects) word->orientation = orientations[i++];
    if (grid) grid->ReclaimCells();
}

// Returns true only if the board now has another layout. Tiles are given back first, so that every
// word is placed with tiles still in play.
bool StackBoardController::reShuffle() {
    if (!wordObjects) return false;
    cancelSelection();
    giveCellsBack();
    wordObjects->shuffle();
    std::vector<WordOrientation> orientations;
    for (const WordObject* word : *wordObjects) orientations.push_back(word->orientation);
    // A copy of the generator's state. Putting it back after a failed attempt means that the trial
    // draws leave no trace in the random sequence.
    const RandomXor32 before = generator();
    std::unique_ptr<MGrid> fresh;
    if (!placeOtherwise(wordObjects->ToArray(), fresh)) {
        generator() = before;
        restoreSlots(orientations);
        engine::Log::Info("Shuffle left out: the letters have no other layout");
        availabilityDirty_ = true;
        return false;
    }
    fresh->LayOutPlaced(boardRect(), true);
    grid = std::move(fresh);
    // Moving the new grid in has destroyed the old one, to which the word array still pointed, so
    // it gets the new pointer before update() runs.
    wordObjects->setGrid(grid.get());
    wordObjects->update();
    reArrangeCells();
    findVisibleWords();
    availabilityDirty_ = true;
    return true;
}

// playerShuffle_ is set only for this call, so that follow-up reshuffles in findVisibleWords are
// not announced as automatic. The shuffle is reported as used only if the layout changed;
// otherwise availability is published at once.
void StackBoardController::OnShuffle() {
    playerShuffle_ = true;
    const bool changed = reShuffle();
    playerShuffle_ = false;
    if (changed) {
        if (shuffleUsedEvent) shuffleUsedEvent->Raise();
    } else {
        publishShuffleAvailable();
    }
}

// A dry run of a shuffle: it tries the layouts, then restores the generator, the orientations and
// the tiles' slots. Because the generator is rewound, the check does not alter the draws that a
// later shuffle gets.
bool StackBoardController::shuffleChangesLayout() {
    if (!wordObjects || wordObjects->Count() == 0) return false;
    std::vector<WordOrientation> orientations;
    for (const WordObject* word : *wordObjects) orientations.push_back(word->orientation);
    const RandomXor32 before = generator();
    // In the order a shuffle would put them, without reordering the board's own list.
    std::vector<WordObject*> words = wordObjects->ToArray();
    // Longest words first; words of equal letter count keep their order. Sorting a copy matters,
    // because restoreSlots relies on the order of the board's own list.
    std::stable_sort(words.begin(), words.end(), [](const WordObject* a, const WordObject* b) {
        return BoardLetters::Count(a->stackWord) > BoardLetters::Count(b->stackWord);
    });
    std::unique_ptr<MGrid> fresh;
    const bool changes = placeOtherwise(words, fresh);
    fresh.reset();
    generator() = before;
    restoreSlots(orientations);
    return changes;
}

// The flag is cleared before the check, and the result is kept in shuffleAvailable as well as
// sent, so it can also be read without waiting for the event.
void StackBoardController::publishShuffleAvailable() {
    availabilityDirty_ = false;
    shuffleAvailable = shuffleChangesLayout();
    if (shuffleAvailableEvent) shuffleAvailableEvent->Raise({shuffleAvailable});
}

// Marks one tile per call: the first unmarked tile of the first readable word that still has one.
// With the C of "CAT" marked, the next call marks the A. If every visible tile is marked, nothing
// happens and no use is reported.
void StackBoardController::OnStackGuide() {
    for (const VisibleWord& visible : visibleWords) {
        for (StackCell* cell : visible.visibleCells) {
            if (cell->StackGuide()) continue;
            cell->SetStackGuide(true);
            if (wordObjects) wordObjects->update();
            play("game_hintEffect");
            if (StackBoardGuideUsedEvent) StackBoardGuideUsedEvent->Raise();
            return;
        }
    }
}

// Passes a pointer to the live list, not a copy. It changes with the next findVisibleWords, so
// listeners should read it during the event.
void StackBoardController::OnTopGuide() {
    if (topBoardGuideDataEvent)
        topBoardGuideDataEvent->Raise({static_cast<const std::vector<VisibleWord>*>(&visibleWords)});
}

}  // namespace tilefall
