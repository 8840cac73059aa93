#include "level/LevelHolder.h"

#include <algorithm>

#include "engine/Log.h"
#include "level/LevelsSheetManager.h"
#include "level/SavedLevelState.h"
#include "platform/LocalizationManager.h"

namespace tilefall {

LevelHolder::LevelHolder(LevelNumbers& numbers, RandomXor32& generator)
    : allLevels(numbers, generator), numbers_(numbers) {}

Level& LevelHolder::currentLevel() {
    if (_currentLevel == nullptr) return allLevels[0];
    return *_currentLevel;
}

void LevelHolder::set_currentLevel(Level& level) {
    _currentLevel = &level;
    if (levelChangedEvent) levelChangedEvent->Raise();
}

namespace {
bool HasAWord(const Level& level) {
    return std::any_of(level.stackWords.begin(), level.stackWords.end(),
                       [](const std::string& w) { return !w.empty(); });
}

// Whether the type's sheet has a row for the level (a level without one has no words).
bool HasRow(LevelType type, int levelNum) {
    const std::string term =
        std::string(LevelsSheetManager::getSheetData(type).levelsSheetPath) + std::to_string(levelNum);
    return platform::LocalizationManager::Current().Source().HasTerm(term);
}
}  // namespace

void LevelHolder::SetCurrentLevel(int levelNum_current, LevelType type) {
    numbers_.levelsCount = LevelList::Count(type);
    numbers_.levelType = type;
    Level* level = &allLevels.Get(type, levelNum_current - 1);
    // A normal level without a word (a bad row of its sheet) is never shown: the next one that
    // has words is, and becomes the level in progress when the empty one was.
    int n = levelNum_current;
    while (type == LevelType::Normal && !HasAWord(*level) && n < numbers_.levelsCount) {
        // A count past the sheet's rows (a damaged or cut-short sheet) names levels that do not
        // exist: the search ends at the last row instead of loading every one of them.
        if (!HasRow(type, n + 1)) {
            engine::Log::Warning("Level " + std::to_string(n) +
                                 " has no words and the sheet has no row after it (" +
                                 std::to_string(numbers_.levelsCount) + " levels counted); it stays");
            break;
        }
        engine::Log::Warning("Level " + std::to_string(n) + " has no words; level " + std::to_string(n + 1) +
                             " is shown instead");
        const std::string key = SavedLevelState::LanguageKey(LevelNumbers::kLastLevelBase);
        if (numbers_.NormalLevelCounter() == n) numbers_.WriteLast(key, n + 1);
        numbers_.levelNum_current = ++n;
        level = &allLevels.Get(type, n - 1);
    }
    set_currentLevel(*level);
}

}  // namespace tilefall
