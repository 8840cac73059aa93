#include "level/LevelHolder.h"

#include <cstdint>

#include "engine/Preferences.h"
#include "level/SavedLevelState.h"
#include "platform/LocalizationManager.h"

namespace tilefall {

Level& LevelHolder::currentLevel() {
    if (_currentLevel == nullptr) return allLevels[0];
    return *_currentLevel;
}

void LevelHolder::set_currentLevel(Level& level) {
    _currentLevel = &level;
    if (levelChangedEvent) levelChangedEvent->Raise();
}

void LevelHolder::SetCurrentLevel(int levelNum_current, LevelType type) {
    levelsCount = LevelList::Count(type);
    levelType = type;
    set_currentLevel(allLevels.Get(type, levelNum_current - 1));
}

int LevelHolder::WrapDailyCounter(int a, int count) {
    if (count == 0) return a;
    // Remainder with the sign of a - 1, in 64 bits so that extreme stored counters cannot overflow.
    const std::int64_t r = (static_cast<std::int64_t>(a) - 1) % count;
    return static_cast<int>(r + 1);
}

int LevelHolder::levelNum_last() {
    if (levelType == LevelType::Normal) {
        return normalLevelCounter ? normalLevelCounter() : DefaultNormalLevelCounter();
    }
    const int a = dailyCounter ? dailyCounter(levelType) : DefaultDailyCounter(levelType);
    return WrapDailyCounter(a, levelsCount);
}

int LevelHolder::DefaultNormalLevelCounter() {
    return engine::Preferences::Current().GetInt(SavedLevelState::LanguageKey("levelNum_last"), 1);
}

int LevelHolder::DefaultDailyCounter(LevelType type) {
    const std::string language = platform::LocalizationManager::Current().CurrentLanguage();
    const std::string prefix = language == "Persian" ? std::string() : language + "_";
    const char* base = type == LevelType::DailyOnePic ? "dailyPic_levelNum_last" : "daily_levelNum_last";
    return engine::Preferences::Current().GetInt(prefix + base, 0);
}

}  // namespace tilefall
