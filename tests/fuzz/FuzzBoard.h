#pragma once
// What the board fuzz targets share: stored values put into a store the way the SQLite store
// reads them back, the shipped gameplay values, a board that must stay consistent and a level
// that must be playable to its end. A broken promise aborts with a line, which libFuzzer keeps
// as a crashing input.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardLetters.h"
#include "board/GridCell.h"
#include "board/StackBoardController.h"
#include "board/StackBoardRig.h"
#include "board/StackCell.h"
#include "board/WordObjectArray.h"
#include "core/config/RemoteConfigRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SqlitePreferences.h"
#include "level/FoundedWordsArray.h"
#include "level/Level.h"
#include "platform/TermCsv.h"

namespace tilefall::fuzz {

// The game's log stays off the console while fuzzing; TILEFALL_FUZZ_LOG=1 shows it when a saved
// input is replayed.
inline void Quiet() {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(std::getenv("TILEFALL_FUZZ_LOG") != nullptr);
        return true;
    }();
    (void)quiet;
}

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

inline void Expect(bool holds, const std::string& what) {
    if (!holds) Fail(what);
}

inline std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

// Stores `text` under `key` as the SQLite store reads an array of that kind back; a text that
// does not decode leaves the key out, as the store drops an unreadable value.
inline void StoreArrayText(engine::Preferences& prefs, const std::string& key, int kind,
                           std::string_view text) {
    try {
        engine::PrefValue value = engine::SqlitePreferences::DecodeArray(kind, text);
        std::visit(
            [&](auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::vector<std::string>>) prefs.SetStringArray(key, v);
                if constexpr (std::is_same_v<T, std::vector<int>>) prefs.SetIntArray(key, v);
                if constexpr (std::is_same_v<T, std::vector<float>>) prefs.SetFloatArray(key, v);
                if constexpr (std::is_same_v<T, std::vector<bool>>) prefs.SetBoolArray(key, v);
            },
            value);
    } catch (const std::exception&) {
    }
}

// The level words of a sheet's row as the loader leaves them, when they are what a shipped level
// holds (a UTF-8 row, at most 8 words of 2 to 8 letters, none the loader leaves out).
inline bool LevelWords(std::string_view row, std::vector<std::string>& words) {
    if (!platform::TermCsv::IsValidUtf8(row)) return false;  // the sheets skip such rows
    words = Level::StackWordsOf(std::string(row));
    if (words.empty() || words.size() > 8) return false;
    for (const std::string& w : words) {
        const std::size_t letters = BoardLetters::Count(w);
        if (letters < 2 || letters > 8 || Level::HoldsControlCharacter(w)) return false;
    }
    return true;
}

// The shipped gameplay values, read once and kept for the whole run.
inline Gameplay_RemoteConfigData& Gameplay() {
    static Gameplay_RemoteConfigData* gameplay = [] {
        auto* g = new Gameplay_RemoteConfigData{"Gameplay", "gameplay_config"};
        if (!RemoteConfigRegistry::LoadBuiltIn(*g)) Fail("the built-in gameplay values cannot be read");
        return g;
    }();
    return *gameplay;
}

// Counts the level's completions.
struct CompletionCount {
    int raised = 0;
    void OnCompleted() { ++raised; }
};

// The distinct non-empty stack words of the level: the words the level ends with.
inline std::set<std::string> TargetWords(const Level& level) {
    std::set<std::string> targets;
    for (const std::string& w : level.stackWords)
        if (!w.empty()) targets.insert(w);
    return targets;
}

// Every board word is a level word still to find, once, with one tile per letter standing in its
// slot of the grid; every level word not found is on the board.
inline void ExpectConsistentBoard(StackBoardController& board, const Level& level) {
    if (!board.wordObjects || !board.grid) Fail("the board was not built");
    const std::set<std::string> targets = TargetWords(level);
    std::set<std::string> onBoard;
    for (const WordObject* word : *board.wordObjects) {
        Expect(onBoard.insert(word->stackWord).second,
               "the word " + word->stackWord + " is on the board twice");
        Expect(targets.contains(word->stackWord),
               "the board word " + word->stackWord + " is not a level word");
        Expect(!level.foundedWords.Contains(word->stackWord),
               "the found word " + word->stackWord + " is still on the board");
        Expect(word->cells.size() == BoardLetters::Count(word->stackWord),
               "the word " + word->stackWord + " has a tile count unlike its letters");
        for (const StackCell* cell : word->cells) {
            Expect(cell->isActive() && cell->gridCell, "a tile of " + word->stackWord + " is off the grid");
            Expect(cell->gridCell->cell == cell, "a tile of " + word->stackWord + " is not in its slot");
        }
    }
    for (const std::string& w : targets)
        Expect(level.foundedWords.Contains(w) || onBoard.contains(w),
               "the level word " + w + " is neither found nor on the board");
}

// Drags the first readable word across its tiles, one tile a frame, as a player's finger does.
inline void DragFirstVisibleWord(StackBoardRig& rig) {
    std::vector<engine::Vec2> points;
    for (const StackCell* cell : rig.board().visibleWords.front().visibleCells)
        points.push_back(cell->center());
    engine::Input& input = rig.engine().input();
    for (const engine::Vec2 point : points) {
        input.SetPointer(point, true);
        rig.Step();
    }
    input.SetPointer(points.back(), false);
    rig.Step();
}

// The level start shows the words: the tiles fall into their places.
inline void ShowWords(StackBoardRig& rig) {
    rig.ShowWords();
    rig.engine().RunFor(2.0);
}

// Finds the readable words one by one until the level ends; the level must end, every word once,
// and leave no saved state of the level behind. The words are shown.
inline void PlayToTheEnd(StackBoardRig& rig, CompletionCount& completions) {
    const std::size_t words = TargetWords(rig.holder().currentLevel()).size();
    for (std::size_t round = 0; completions.raised == 0 && round <= words; ++round) {
        ExpectConsistentBoard(rig.board(), rig.holder().currentLevel());
        Expect(!rig.board().visibleWords.empty(), "no word can be read and the level has not ended");
        DragFirstVisibleWord(rig);
        rig.engine().RunFor(1.2);  // the tiles land
    }
    Expect(completions.raised == 1, "the level did not end once after every word was found (" +
                                        std::to_string(completions.raised) + " ends, " +
                                        std::to_string(rig.holder().currentLevel().foundedWords.Count()) +
                                        " found of " + std::to_string(words) + ")");
    const engine::Preferences& prefs = engine::Preferences::Current();
    const LevelType type = rig.holder().currentLevel().typeInPlay();
    Expect(!prefs.HasKey(FoundedWordsArray::keyName(type)), "the found words outlive the level");
    Expect(!prefs.HasKey(WordObjectArray::WordObjectArraySavedData::keyName_words(type)),
           "the saved board outlives the level");
}

}  // namespace tilefall::fuzz
