#pragma once
// Preference keys of the level in progress and the clearing of its saved state. Keys that differ
// per language and level type are language prefix + base + level-type suffix.
#include <array>
#include <string>
#include <string_view>

#include "level/LevelType.h"

namespace tilefall {

class SavedLevelState {
  public:
    // Board words (six arrays written together), found words, top-board hints.
    static constexpr std::array<std::string_view, 6> kBoardWordsBases = {
        "Level_WordObjects_words", "Level_WordObjects_MainWords",  "Level_WordObjects_rows",
        "Level_WordObjects_cols",  "Level_WordObjects_stackGuide", "Level_WordObjects_reverse"};
    static constexpr std::string_view kFoundedWordsBase = "Level_foundedWords";
    static constexpr std::string_view kTopBoardGuidesBase = "Level_TopBoard_guides";

    // "" for Normal, else "_" + the type's name.
    static std::string LevelTypeSuffix(LevelType type);
    // prefix + base + suffix of the level type in play.
    static std::string LevelKey(std::string_view base, LevelType type);
    // prefix + base.
    static std::string LanguageKey(std::string_view base);

    // The saved board words, when the words key exists for the level type in play.
    static void ClearBoardWords(LevelType type);
    static void ClearTopBoardHints(LevelType type);
    // The words of the level in progress changed in the sheets: its saved board, found words and
    // top-board hints no longer fit and are dropped.
    static void ClearStaleLevel(LevelType type);
};

}  // namespace tilefall
