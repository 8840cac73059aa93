#pragma once
// The colour kinds of a stack cell's animation states.
namespace tilefall {

enum class StackLetterColor { Normal = 0, Selected = 1 };

}  // namespace tilefall
