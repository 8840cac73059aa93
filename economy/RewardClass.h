#pragma once
// One possible reward of the daily gift, set when the gift menu is built.
#include <string>

#include "economy/RewardEnum.h"
#include "engine/Color.h"

namespace tilefall {

struct RewardClass {
    std::string sprite;  // its picture (a sprite name)
    RewardEnum type = RewardEnum::coin;
    engine::Color color = engine::Color::White();  // the picture's colour
    std::string caption;                           // text on the picture (a hint's name), may be empty
};

}  // namespace tilefall
