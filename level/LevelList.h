#pragma once
// Access to the levels of the sheets by zero-based index; every access loads into Level::Instance().
#include <string>

#include "level/Level.h"
#include "level/LevelType.h"

namespace tilefall {

class LevelList {
  public:
    // Loads normal level index + 1.
    Level& operator[](int index) const { return Get(LevelType::Normal, index); }
    // Loads level index + 1 of the type.
    Level& Get(LevelType levelType, int index) const;

    // The type's levels-count term as a decimal number; 0 when it is missing or not a count.
    static int Count(LevelType levelType);
    // A level's subject (its levelName) without loading the level.
    static std::string subject(int levelNumber, LevelType levelType);
};

}  // namespace tilefall
