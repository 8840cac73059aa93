#include "level/LevelNumbers.h"

#include <cstdint>

#include "engine/Preferences.h"
#include "level/SavedLevelState.h"
#include "platform/LocalizationManager.h"

namespace tilefall {

const LevelNumbers& LevelNumbers::OrLaunchValues(const LevelNumbers* numbers) {
    static const LevelNumbers launch;
    return numbers ? *numbers : launch;
}

void LevelNumbers::Solve(const std::string& key, int level) {
    engine::Preferences& prefs = engine::Preferences::Current();
    // With nothing stored under the key, levelNum_last decides: when it is 5, solving 5 is a first
    // time and solving 4 a replay.
    const int highest = prefs.GetInt(key, levelNum_last - 1);
    solvedLevelNum = level;
    isSolvedFirstTime = level > highest;
    if (isSolvedFirstTime) prefs.SetInt(key, level);
}

int LevelNumbers::ReadLast(const std::string& key) {
    levelNum_last = engine::Preferences::Current().GetInt(key, 1);
    return levelNum_last;
}

void LevelNumbers::WriteLast(const std::string& key, int value) {
    engine::Preferences::Current().SetInt(key, value);
    levelNum_last = value;
}

int LevelNumbers::WrapDailyCounter(int a, int count) {
    // A count of 0 cannot divide, so the counter comes back unwrapped.
    if (count == 0) return a;
    // Remainder with the sign of a - 1, in 64 bits so that extreme stored counters cannot overflow.
    const std::int64_t r = (static_cast<std::int64_t>(a) - 1) % count;
    // With 10 levels, 10 stays 10 and 11 becomes 1; a counter of 0 gives -1 + 1, so it stays 0.
    return static_cast<int>(r + 1);
}

int LevelNumbers::InProgress() const {
    if (levelType == LevelType::Normal) return NormalLevelCounter();
    const int a = dailyCounter ? dailyCounter(levelType) : StoredDailyCounter(levelType);
    return WrapDailyCounter(a, levelsCount);
}

int LevelNumbers::NormalLevelCounter() const {
    return normalLevelCounter ? normalLevelCounter() : StoredNormalLevelCounter();
}

int LevelNumbers::StoredNormalLevelCounter() {
    return engine::Preferences::Current().GetInt(SavedLevelState::LanguageKey(kLastLevelBase), 1);
}

int LevelNumbers::StoredDailyCounter(LevelType type) {
    const std::string language = platform::LocalizationManager::Current().CurrentLanguage();
    const std::string prefix = language == "Persian" ? std::string() : language + "_";
    const char* base = type == LevelType::DailyOnePic ? "dailyPic_levelNum_last" : "daily_levelNum_last";
    return engine::Preferences::Current().GetInt(prefix + base, 0);
}

}  // namespace tilefall
