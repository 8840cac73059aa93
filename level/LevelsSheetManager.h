#pragma once
// Names of the level-sheet terms of each level type. A level's term is the path followed by the
// level number in decimal ("LevelsSheet/Level" + "12").
#include <string_view>

#include "level/LevelType.h"

namespace tilefall {

class LevelsSheetManager {
  public:
    struct SheetData {
        std::string_view levelsSheetPath;
        std::string_view subjectsSheetPath;
        std::string_view levelsCountPath;
        std::string_view level_MainWordsKey;
        std::string_view picsURLSheetPath;  // empty when the type has no pictures
        std::string_view seedsPath;
    };

    static const SheetData& getSheetData(LevelType levelType);
};

}  // namespace tilefall
