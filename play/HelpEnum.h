#pragma once
// Hint kinds; also the index into the hint buttons' arrays. instaStory only takes part in the
// buttons' visibility.

namespace tilefall {

enum class HelpEnum { shuffle = 0, top = 1, bottom = 2, instaStory = 3 };

}  // namespace tilefall
