#include "level/SavedLevelState.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/FoundedWordsArray.h"
#include "level/I2Helper.h"
#include "level/LevelHolder.h"

namespace tilefall {

std::string SavedLevelState::LevelTypeSuffix(LevelType type) {
    if (type == LevelType::Normal) return {};
    return "_" + std::string(LevelTypeName(type));
}

std::string SavedLevelState::LevelKey(std::string_view base) {
    return I2Helper::SavePrefTerm() + std::string(base) + LevelTypeSuffix(LevelHolder::levelType);
}

std::string SavedLevelState::LanguageKey(std::string_view base) {
    return I2Helper::SavePrefTerm() + std::string(base);
}

void SavedLevelState::ClearBoardWords() {
    auto& prefs = engine::Preferences::Current();
    if (!prefs.HasKey(LevelKey(kBoardWordsBases[0]))) return;
    for (std::string_view base : kBoardWordsBases) prefs.DeleteKey(LevelKey(base));
}

void SavedLevelState::ClearTopBoardHints() {
    auto& prefs = engine::Preferences::Current();
    const std::string key = LevelKey(kTopBoardGuidesBase);
    if (prefs.HasKey(key)) prefs.DeleteKey(key);
}

void SavedLevelState::ClearStaleLevel() {
    engine::Log::Info("Level: the words of the level in progress changed; its saved state is cleared");
    ClearBoardWords();
    FoundedWordsArray::ClearPrefs();
    ClearTopBoardHints();
}

}  // namespace tilefall
