#pragma once
// Pending moves of a stack cell.

namespace tilefall {

enum class CellMove { None = 0, Right = 1, Left = 2, Top = 3, Bottom = 4 };

}  // namespace tilefall
