#pragma once
// Kinds of pointer action on a star of the rating prompt.
namespace tilefall {

enum class StarBtnEnum { Enter = 0, Exit = 1, Click = 2, Down = 3 };

}  // namespace tilefall
