#pragma once
// Access to the levels of the sheets by zero-based index; every access loads into the list's one
// level, for the given level numbers and seeding the given board generator.
#include <string>

#include "level/Level.h"
#include "level/LevelType.h"

namespace tilefall {

class LevelNumbers;
class RandomXor32;

class LevelList {
  public:
    LevelList(const LevelNumbers& numbers, RandomXor32& generator)
        : numbers_(numbers), generator_(generator) {}
    LevelList(const LevelList&) = delete;
    LevelList& operator=(const LevelList&) = delete;

    // Loads normal level index + 1.
    Level& operator[](int index) { return Get(LevelType::Normal, index); }
    // Loads level index + 1 of the type.
    Level& Get(LevelType levelType, int index);
    // The level the last access loaded.
    Level& loaded() { return level_; }

    // The type's levels-count term as a decimal number; 0 when it is missing or not a count.
    static int Count(LevelType levelType);
    // A level's subject (its levelName) without loading the level.
    static std::string subject(int levelNumber, LevelType levelType);

  private:
    const LevelNumbers& numbers_;
    RandomXor32& generator_;
    Level level_;
};

}  // namespace tilefall
