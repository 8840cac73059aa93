#pragma once
// The kinds of level sequence; stored as integers.
#include <optional>
#include <string_view>

namespace tilefall {

enum class LevelType { Normal = 0, Daily = 1, DailyOnePic = 2 };

// "Normal", "Daily", "DailyOnePic".
std::string_view LevelTypeName(LevelType type);
std::optional<LevelType> ParseLevelType(std::string_view name);

}  // namespace tilefall
