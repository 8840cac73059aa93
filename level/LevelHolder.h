#pragma once
// The current level and the level type in play, and which level is the one in progress.
#include <functional>

#include <string>
#include "core/GameEvent.h"

#include "level/Level.h"
#include "level/LevelList.h"
#include "level/LevelType.h"

namespace tilefall {

class LevelHolder {
  public:
    std::string HolderName = "Normal";
    LevelList allLevels;
    // Raised (no arguments) whenever the current level is set; may be left unset.
    GameEvent* levelChangedEvent = nullptr;

    // The level in play. Before anything was set, loads normal level 1 and returns it without
    // keeping it.
    Level& currentLevel();
    void set_currentLevel(Level& level);

    // Sets levelsCount, then levelType (loading consults levelNum_last, which needs both), then
    // loads the level and makes it current.
    void SetCurrentLevel(int levelNum_current, LevelType type);

    static inline LevelType levelType = LevelType::Normal;
    static inline int levelsCount = 0;

    // Number of the level in progress of the current level type: the normal level counter, or
    // the daily counter of the type wrapped into the sheet.
    static int levelNum_last();
    static int WrapDailyCounter(int a, int count);

    // Sources of the counters; the start-up and daily-game code may install their own. The
    // defaults read the saved counters: prefix + "levelNum_last" (default 1), and the daily
    // game's language name + "_" (nothing for Persian) + "daily_levelNum_last" or
    // "dailyPic_levelNum_last" (default 0).
    static inline std::function<int()> normalLevelCounter;
    static inline std::function<int(LevelType)> dailyCounter;
    static int DefaultNormalLevelCounter();
    static int DefaultDailyCounter(LevelType type);

  private:
    Level* _currentLevel = nullptr;
};

}  // namespace tilefall
