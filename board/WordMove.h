#pragma once
// The placement kinds the board generator chooses between.

namespace tilefall {

enum class WordMove { Horizontal = 0, Vertical1 = 1, Vertical2 = 2 };

}  // namespace tilefall
