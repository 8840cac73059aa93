/*
 * Maps level types to their names and back.
 */
#include "level/LevelType.h"

namespace tilefall {

std::string_view LevelTypeName(LevelType type) {
    switch (type) {
        case LevelType::Normal:
            return "Normal";
        case LevelType::Daily:
            return "Daily";
        case LevelType::DailyOnePic:
            return "DailyOnePic";
    }
    // Reached only by a value outside the enum, such as a cast integer, which then reads as
    // Normal.
    return "Normal";
}

std::optional<LevelType> ParseLevelType(std::string_view name) {
    // Comparing against LevelTypeName keeps the spellings in one place.
    for (LevelType t : {LevelType::Normal, LevelType::Daily, LevelType::DailyOnePic}) {
        if (LevelTypeName(t) == name) return t;
    }
    return std::nullopt;
}

}  // namespace tilefall
