/*
 * Builds a stack board in a headless engine, fresh or from a saved state, and plays it with a
 * simulated pointer. SetUp installs an empty in-memory preferences store and fixed gameplay
 * values; Build or Restore must then create the rig before a helper that touches the board is
 * called. Restore is a Build that finds a saved board in the current store. Press, MoveTo and
 * Release each set the pointer and step one frame, so the board sees every change of the pointer
 * separately.
 */
#include "tests/board/support/BoardFixture.h"

#include <algorithm>

#include "board/BoardLetters.h"
#include "board/GridCell.h"
#include "board/WordObjectArray.h"
#include "core/RandomXor32.h"
#include "engine/Engine.h"
#include "engine/MemoryPreferences.h"

namespace tilefall::test {

int AudioSpy::Count(std::string_view item) const {
    return static_cast<int>(std::count(items.begin(), items.end(), item));
}

// The event keeps a listener bound to this address, so a spy must stay where it was constructed,
// and the event must outlive it.
EventSpy::EventSpy(GameEvent& e) : event(&e) {
    event->RegisterListener(GameEvent::Listener::Make<&EventSpy::OnRaised>(this));
}
EventSpy::~EventSpy() {
    event->UnRegisterListener(GameEvent::Listener::Make<&EventSpy::OnRaised>(this));
}
void EventSpy::OnRaised(const EventArgs& args) {
    // The arguments are copied, so a test can read them after the raise has returned.
    raises.push_back(args);
}

void BoardFixture::SetUp() {
    prefs = std::make_shared<engine::MemoryPreferences>();
    engine::Preferences::SetCurrent(prefs);
    gameplay.SetData(DefaultGameplay());
}

void BoardFixture::TearDown() {
    // The rig goes first, so the board is torn down while this test's store is still the current
    // one. The fresh store then keeps saved values from reaching a later test.
    rig.reset();
    engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
}

Gameplay_Remote BoardFixture::DefaultGameplay() {
    Gameplay_Remote g;
    g.maxStackColumns = 8;
    g.maxStackRows = 11;
    g.maxStackColumns_start = 6;
    g.maxStackRows_start = 8;
    g.newMethod = true;
    g.probabilities_startLevel = 10;
    // Each probability list adds up to 100, for example 40 + 40 + 20 here and 40 + 30 + 15 + 15 in
    // the last one. Keep that when changing an entry.
    g.moveProbabilities_LastHor = {40, 40, 20};
    g.moveProbabilities_LastHor_Start = {50, 30, 20};
    g.moveProbabilities_LastVer = {30, 30, 20, 20};
    g.moveProbabilities_LastVer_Start = {40, 30, 15, 15};
    g.instagram_time = 45.f;
    g.instagram_wrongCount = 4;
    return g;
}

StackBoardRig& BoardFixture::Build(const std::vector<std::string>& words, std::uint32_t seed, int counter,
                                   MGrid::BoardRect rect) {
    // Without this reset, the assignment below would construct the new rig while the old one is
    // still alive. The preferences are left alone, which is what lets Restore write its board
    // before calling Build.
    rig.reset();
    rig = std::make_unique<StackBoardRig>(rect, &gameplay, counter);
    rig->SetLevel(words, words);
    rig->board().audio = &audio;
    for (int i = 0; i < 10; ++i) {
        rig->board().cellSelectAudioEffects.push_back("game_select_" + std::to_string(i));
        rig->board().cellDeselectAudioEffects.push_back("game_deselect_" + std::to_string(i));
    }
    // The seed is set right before the build, so random draws made during the earlier setup cannot
    // change the layout.
    rig->random().setState(seed);
    rig->BuildLikeLevelStart();
    return *rig;
}

// Flattens the words into parallel arrays: one entry per word for words and reversed, one per cell
// for rows, cols and guides. For kCatAt, rows becomes 0, 0, 0, 0, 1 and cols 0, 1, 2, 3, 3. No
// cell count is stored, so only the order tells which word a cell belongs to.
void BoardFixture::WriteSavedBoard(const std::vector<SavedWord>& saved) {
    using K = WordObjectArray::WordObjectArraySavedData;
    std::vector<std::string> words;
    std::vector<bool> reversed, guides;
    std::vector<int> rows, cols;
    for (const SavedWord& w : saved) {
        words.push_back(w.word);
        reversed.push_back(w.reversed);
        for (const SavedCell& c : w.cells) {
            rows.push_back(c.row);
            cols.push_back(c.col);
            guides.push_back(c.guide);
        }
    }
    engine::Preferences& p = engine::Preferences::Current();
    p.SetStringArray(K::keyName_words(LevelType::Normal), words);
    p.SetStringArray(K::keyName_MainWords(LevelType::Normal), words);
    p.SetBoolArray(K::keyName_reverse(LevelType::Normal), reversed);
    p.SetIntArray(K::keyName_rows(LevelType::Normal), rows);
    p.SetIntArray(K::keyName_cols(LevelType::Normal), cols);
    p.SetBoolArray(K::keyName_stackGuide(LevelType::Normal), guides);
}

StackBoardRig& BoardFixture::Restore(const std::vector<std::string>& levelWords,
                                     const std::vector<SavedWord>& saved, int counter) {
    WriteSavedBoard(saved);
    return Build(levelWords, 7, counter);
}

void BoardFixture::Settle() {
    rig->ShowWords();
    rig->engine().RunFor(2.0);
}

// The row comes first, and both indices must lie inside the grid.
StackCell* BoardFixture::At(int row, int col) {
    return board().grid->gridCells[row][col].cell;
}

std::string BoardFixture::TextOf(const std::vector<StackCell*>& cells) const {
    std::string text;
    for (const StackCell* c : cells) BoardLetters::Append(text, c->letter);
    return text;
}

void BoardFixture::Press(StackCell* cell) {
    rig->engine().input().SetPointer(cell->center(), true);
    rig->Step();
}

void BoardFixture::MoveTo(engine::Vec2 point) {
    rig->engine().input().SetPointer(point, true);
    rig->Step();
}

void BoardFixture::Release() {
    engine::Input& input = rig->engine().input();
    // The button goes up at the last pointer position, so releasing adds no movement of its own.
    input.SetPointer(input.mousePosition(), false);
    rig->Step();
}

void BoardFixture::Drag(StackCell* from, StackCell* to) {
    Press(from);
    // The pointer jumps straight to the last tile in a single frame; no position in between is fed
    // to the board.
    MoveTo(to->center());
    Release();
}

}  // namespace tilefall::test
