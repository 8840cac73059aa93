#pragma once
// How the generator laid a board word.

namespace tilefall {

enum class WordOrientation { Horizontal = 0, Vertical = 1 };

}  // namespace tilefall
