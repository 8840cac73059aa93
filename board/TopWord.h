#pragma once
// One word of an ordinary level's top board while it is being laid out.
#include <string>

#include "engine/Vec2.h"

namespace tilefall {

struct TopWord {
    std::string word;       // stack word
    std::string mainWord;   // display word
    int Length = 0;         // letters of word
    engine::Vec2 position;  // relative to its line's start
};

}  // namespace tilefall
