/*
 * Keeps the stack board's words in order and mirrors them into the preferences, so that a level in
 * progress can be resumed. The constructor reads the six saved lists, and restore checks them as a
 * whole before it builds words and puts their cells into the grid. words_ owns the words and
 * views_ repeats the same pointers for lookups, so every change must bring both into step before
 * update writes the board. update and restore must agree on one flat order for cell data: word by
 * word, and cell by cell within a word.
 */
#include "board/WordObjectArray.h"

#include <algorithm>
#include <set>

#include "board/BoardLetters.h"
#include "board/StackCell.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/Level.h"
#include "level/SavedLevelState.h"

namespace tilefall {

namespace {
// Why a saved board cannot be laid out, or empty when it can.
std::string damage(const std::vector<std::string>& words, const std::vector<std::string>& mainWords,
                   const std::vector<bool>& reversed, const std::vector<int>& rows,
                   const std::vector<int>& cols, const std::vector<bool>& guides) {
    // Checked first because restore indexes all three lists with the same i.
    if (mainWords.size() != words.size() || reversed.size() != words.size())
        return "the word lists differ in length";
    std::size_t letters = 0;
    for (const std::string& w : words) {
        if (w.empty()) return "a saved word is empty";
        letters += BoardLetters::Count(w);
    }
    // The cell lists are flat, with one entry per letter: words of 3 and 4 letters need 7 entries
    // in each. The loops below and restore index them without further checks.
    if (rows.size() != letters || cols.size() != letters || guides.size() != letters)
        return "the cell lists do not match the words";
    std::array<int, MGrid::cols> height{};
    std::set<std::pair<int, int>> taken;
    for (std::size_t k = 0; k < letters; ++k) {
        if (rows[k] < 0 || rows[k] >= MGrid::rows || cols[k] < 0 || cols[k] >= MGrid::cols)
            return "a cell lies outside the grid";
        // Besides refusing overlaps, this makes the comparison of filled slots with letters below
        // valid, since a doubled slot could otherwise hide a hole.
        if (!taken.insert({rows[k], cols[k]}).second) return "two cells share a slot";
        height[cols[k]] = std::max(height[cols[k]], rows[k] + 1);
    }
    // Columns must be filled from column 0 without a break; empty columns are accepted only after
    // the last filled one. Column heights of 2, 0, 1 are refused, while 2, 1, 0 pass.
    std::size_t filled = 0;
    bool gap = false;
    for (int c = 0; c < MGrid::cols; ++c) {
        if (height[c] == 0)
            gap = true;
        else if (gap)
            return "an empty column stands between cells";
        filled += static_cast<std::size_t>(height[c]);
    }
    // The heights add up to the letter count only when each column is full from row 0 up. Two
    // cells at rows 0 and 2 of one column give height 3 for 2 letters, so that board is refused.
    if (filled != letters) return "a column has a hole";
    return {};
}
}  // namespace

std::string WordObjectArray::WordObjectArraySavedData::Key(std::string_view base, LevelType type) {
    return SavedLevelState::LevelKey(base, type);
}

// All six lists are needed to rebuild the board, so one missing key leaves the array empty.
// isLastLevel also guarantees a level, which restore and strangers use without a null check.
WordObjectArray::WordObjectArray(engine::GameObject* parent, MGrid::BoardRect boardRect, Level* lvl, MGrid* g,
                                 const PoolTemplate* cellTemplate, StackBoardController* board)
    : grid(g), level(lvl) {
    using K = WordObjectArraySavedData;
    const engine::Preferences& prefs = engine::Preferences::Current();
    const LevelType t = type();
    const bool saved = prefs.HasKey(K::keyName_words(t)) && prefs.HasKey(K::keyName_MainWords(t)) &&
                       prefs.HasKey(K::keyName_reverse(t)) && prefs.HasKey(K::keyName_rows(t)) &&
                       prefs.HasKey(K::keyName_cols(t)) && prefs.HasKey(K::keyName_stackGuide(t));
    if (saved && isLastLevel()) restore(parent, boardRect, cellTemplate, board);
}

WordObjectArray::~WordObjectArray() = default;

std::string WordObjectArray::strangers(const std::vector<std::string>& words) const {
    // The saved board holds the level's words still to find, each once; any other word cannot be
    // played to the level's end.
    std::set<std::string> seen;
    for (const std::string& w : words) {
        if (std::find(level->stackWords.begin(), level->stackWords.end(), w) == level->stackWords.end())
            return "a saved word is not a word of the level";
        if (level->foundedWords.Contains(w)) return "a saved word was found already";
        if (!seen.insert(w).second) return "a word is saved twice";
    }
    return {};
}

// The constructor asks for the type before it knows that there is a level, hence the fallback.
LevelType WordObjectArray::type() const {
    return level ? level->typeInPlay() : LevelType::Normal;
}

void WordObjectArray::restore(engine::GameObject* parent, MGrid::BoardRect boardRect,
                              const PoolTemplate* cellTemplate, StackBoardController* board) {
    using K = WordObjectArraySavedData;
    const engine::Preferences& prefs = engine::Preferences::Current();
    const LevelType t = type();
    const auto words = prefs.GetStringArray(K::keyName_words(t));
    const auto mainWords = prefs.GetStringArray(K::keyName_MainWords(t));
    const auto reversed = prefs.GetBoolArray(K::keyName_reverse(t));
    const auto rows = prefs.GetIntArray(K::keyName_rows(t));
    const auto cols = prefs.GetIntArray(K::keyName_cols(t));
    const auto guides = prefs.GetBoolArray(K::keyName_stackGuide(t));
    // Both checks run before anything is built, so a refused board takes no cells, draws nothing
    // from the generator and leaves the grid untouched.
    std::string why = damage(words, mainWords, reversed, rows, cols, guides);
    if (why.empty()) why = strangers(words);
    if (!why.empty()) {
        engine::Log::Warning("Saved board of level " + std::to_string(level->levelNumber) + " is damaged (" +
                             why + "); a new board is built");
        return;
    }
    int index = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The words go straight into words_, because Add would save the board after each one,
        // before its cells have their slots. Each word still draws once from the grid's generator,
        // and index numbers the cells on from word to word.
        words_.push_back(std::make_unique<WordObject>(parent, words[i], mainWords[i], cellTemplate, board,
                                                      grid->generator, index, true, reversed[i]));
    }
    // The placing loop below walks views_, which is still empty until this call.
    syncViews();
    // k runs on across the words, in the order in which update wrote the entries. A reversed word
    // fits too, since its flag was restored and its cells therefore stand in the same order as
    // when saved.
    std::size_t k = 0;
    for (WordObject* word : views_) {
        for (StackCell* cell : word->cells) {
            if (guides[k]) cell->activeGuideWithoutParticle();
            grid->gridCells[rows[k]][cols[k]].putCell(cell);
            ++k;
        }
    }
    // Runs once, after every cell has been put into its slot.
    grid->AddSavedWords(boardRect);
}

bool WordObjectArray::isLastLevel() const {
    return level && level->isInProgress();
}

// Needed after words_ changes order or size. The words themselves stay at their addresses, so
// pointers to the remaining words stay valid.
void WordObjectArray::syncViews() {
    views_.clear();
    views_.reserve(words_.size());
    for (const auto& w : words_) views_.push_back(w.get());
}

bool WordObjectArray::Contains(const WordObject* word) const {
    return IndexOf(word) >= 0;
}

int WordObjectArray::IndexOf(const WordObject* word) const {
    auto it = std::find(views_.begin(), views_.end(), word);
    return it == views_.end() ? -1 : static_cast<int>(it - views_.begin());
}

WordObject* WordObjectArray::Find(const std::function<bool(const WordObject*)>& match) const {
    const int i = FindIndex(match);
    return i < 0 ? nullptr : views_[i];
}

int WordObjectArray::FindIndex(const std::function<bool(const WordObject*)>& match) const {
    for (std::size_t i = 0; i < views_.size(); ++i)
        if (match(views_[i])) return static_cast<int>(i);
    return -1;
}

int WordObjectArray::FindLastIndex(const std::function<bool(const WordObject*)>& match) const {
    // The test comes before the decrement, so the loop visits index 0 and then stops without
    // wrapping; an empty list is never entered.
    for (std::size_t i = views_.size(); i-- > 0;)
        if (match(views_[i])) return static_cast<int>(i);
    return -1;
}

void WordObjectArray::CopyTo(std::vector<WordObject*>& target, std::size_t at) const {
    // Grows the target when needed but never shrinks it; elements outside the copied range are
    // kept.
    if (target.size() < at + views_.size()) target.resize(at + views_.size());
    std::copy(views_.begin(), views_.end(), target.begin() + static_cast<std::ptrdiff_t>(at));
}

// The index must be below Count, as it is not checked. The replaced word is deleted, so pointers
// to it dangle.
void WordObjectArray::Set(std::size_t i, std::unique_ptr<WordObject> word) {
    words_[i] = std::move(word);
    views_[i] = words_[i].get();
}

void WordObjectArray::Add(std::unique_ptr<WordObject> word) {
    words_.push_back(std::move(word));
    views_.push_back(words_.back().get());
    update();
}

void WordObjectArray::Insert(std::size_t at, std::unique_ptr<WordObject> word) {
    // A position past the end appends.
    at = std::min(at, words_.size());
    words_.insert(words_.begin() + static_cast<std::ptrdiff_t>(at), std::move(word));
    syncViews();
    update();
}

void WordObjectArray::RemoveAt(std::size_t at) {
    // An index out of range changes nothing and saves nothing.
    if (at >= words_.size()) return;
    words_.erase(words_.begin() + static_cast<std::ptrdiff_t>(at));
    syncViews();
    update();
}

// Looks for the same object, not for equal text. After a successful call the pointer passed in no
// longer refers to a living word.
bool WordObjectArray::Remove(const WordObject* word) {
    const int i = IndexOf(word);
    if (i < 0) return false;
    RemoveAt(static_cast<std::size_t>(i));
    return true;
}

int WordObjectArray::RemoveAll(const std::function<bool(const WordObject*)>& match) {
    const auto before = words_.size();
    // The predicate must not change this array, as it runs in the middle of the erase. The board
    // is saved even when nothing matched.
    std::erase_if(words_, [&](const std::unique_ptr<WordObject>& w) { return match(w.get()); });
    syncViews();
    update();
    return static_cast<int>(before - words_.size());
}

void WordObjectArray::Clear() {
    words_.clear();
    views_.clear();
    // With a level in progress this stores empty lists; deleting the keys is left to ClearPrefs.
    update();
}

void WordObjectArray::CopyFrom(std::vector<std::unique_ptr<WordObject>> words) {
    words_ = std::move(words);
    syncViews();
    update();
}

void WordObjectArray::shuffle() {
    // Stack words of 3, 5 and 3 letters become 5, 3, 3, with the two short ones in their former
    // order. Nothing is saved here, so the stored order changes only at the next update.
    std::stable_sort(words_.begin(), words_.end(), [](const auto& a, const auto& b) {
        return BoardLetters::Count(a->stackWord) > BoardLetters::Count(b->stackWord);
    });
    syncViews();
}

// Reads the cells' rows, columns and guides as they are at this moment. Cells that move later
// without a change to the list need another call to be saved.
void WordObjectArray::update() {
    if (!isLastLevel()) return;
    std::vector<std::string> words, mainWords;
    std::vector<bool> reversed, guides;
    std::vector<int> rows, cols;
    for (const WordObject* w : views_) {
        // Found words are left out together with their cells, because strangers refuses a saved
        // board that contains one.
        if (level->foundedWords.Contains(w->stackWord)) continue;
        words.push_back(w->stackWord);
        mainWords.push_back(w->mainWord);
        reversed.push_back(w->reversed);
        for (const StackCell* cell : w->cells) {
            rows.push_back(cell->row());
            cols.push_back(cell->col());
            guides.push_back(cell->StackGuide());
        }
    }
    using K = WordObjectArraySavedData;
    engine::Preferences& prefs = engine::Preferences::Current();
    const LevelType t = type();
    prefs.SetStringArray(K::keyName_words(t), words);
    prefs.SetStringArray(K::keyName_MainWords(t), mainWords);
    prefs.SetBoolArray(K::keyName_reverse(t), reversed);
    prefs.SetIntArray(K::keyName_rows(t), rows);
    prefs.SetIntArray(K::keyName_cols(t), cols);
    prefs.SetBoolArray(K::keyName_stackGuide(t), guides);
}

void WordObjectArray::ClearPrefs(LevelType t) {
    using K = WordObjectArraySavedData;
    engine::Preferences& prefs = engine::Preferences::Current();
    // update writes all six keys together, so the words key stands for the whole set.
    if (!prefs.HasKey(K::keyName_words(t))) return;
    for (const std::string& key : {K::keyName_words(t), K::keyName_MainWords(t), K::keyName_reverse(t),
                                   K::keyName_rows(t), K::keyName_cols(t), K::keyName_stackGuide(t)})
        prefs.DeleteKey(key);
}

}  // namespace tilefall
