/*
 * Builds the preference keys of the level in progress and deletes what is saved under them. The
 * prefix is fetched anew for each key, so clearing reaches the state of the prefix in force and
 * the given type, and no other.
 */
#include "level/SavedLevelState.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/FoundedWordsArray.h"
#include "level/I2Helper.h"

namespace tilefall {

std::string SavedLevelState::LevelTypeSuffix(LevelType type) {
    // After the prefix, "Level_foundedWords" is the key for Normal and "Level_foundedWords_Daily"
    // the one for Daily.
    if (type == LevelType::Normal) return {};
    return "_" + std::string(LevelTypeName(type));
}

std::string SavedLevelState::LevelKey(std::string_view base, LevelType type) {
    return I2Helper::SavePrefTerm() + std::string(base) + LevelTypeSuffix(type);
}

std::string SavedLevelState::LanguageKey(std::string_view base) {
    return I2Helper::SavePrefTerm() + std::string(base);
}

void SavedLevelState::ClearBoardWords(LevelType type) {
    auto& prefs = engine::Preferences::Current();
    // The words key decides for all six: without it, the other five are left as they are.
    if (!prefs.HasKey(LevelKey(kBoardWordsBases[0], type))) return;
    for (std::string_view base : kBoardWordsBases) prefs.DeleteKey(LevelKey(base, type));
}

void SavedLevelState::ClearTopBoardHints(LevelType type) {
    auto& prefs = engine::Preferences::Current();
    const std::string key = LevelKey(kTopBoardGuidesBase, type);
    if (prefs.HasKey(key)) prefs.DeleteKey(key);
}

void SavedLevelState::ClearStaleLevel(LevelType type) {
    engine::Log::Info("Level: the words of the level in progress changed; its saved state is cleared");
    ClearBoardWords(type);
    FoundedWordsArray::ClearPrefs(type);
    ClearTopBoardHints(type);
}

}  // namespace tilefall
