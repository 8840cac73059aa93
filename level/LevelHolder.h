#pragma once
// The current level and the level type in play, and which level is the one in progress. The
// type in play and the counters live in the level numbers the holder is given.
#include <string>

#include "core/GameEvent.h"
#include "level/Level.h"
#include "level/LevelList.h"
#include "level/LevelNumbers.h"
#include "level/LevelType.h"

namespace tilefall {

class RandomXor32;

class LevelHolder {
  public:
    // Loading a level seeds `generator` (the board generator) for the level in progress.
    LevelHolder(LevelNumbers& numbers, RandomXor32& generator);
    LevelHolder(const LevelHolder&) = delete;
    LevelHolder& operator=(const LevelHolder&) = delete;

    std::string HolderName = "Normal";
    LevelList allLevels;
    // Raised (no arguments) whenever the current level is set; may be left unset.
    GameEvent* levelChangedEvent = nullptr;

    // The level in play. Before anything was set, loads normal level 1 and returns it without
    // keeping it.
    Level& currentLevel();
    void set_currentLevel(Level& level);

    // Sets the numbers' levelsCount, then their levelType (loading consults levelNum_last, which
    // needs both), then loads the level and makes it current.
    void SetCurrentLevel(int levelNum_current, LevelType type);

    // Number of the level in progress of the type in play.
    int levelNum_last() const { return numbers_.InProgress(); }
    LevelNumbers& numbers() const { return numbers_; }

  private:
    LevelNumbers& numbers_;
    Level* _currentLevel = nullptr;
};

}  // namespace tilefall
