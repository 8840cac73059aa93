#pragma once
// The daily button's state.
namespace tilefall {

enum class DailyGameEnum { start = 0, notAvailable = 1, update = 2, reward = 3, done = 4 };

}  // namespace tilefall
