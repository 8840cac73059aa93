#pragma once
// The picture of one kind of wheel prize, and the colour it is drawn in.
#include <string>

#include "core/CurrencyEnum.h"
#include "engine/Color.h"

namespace tilefall {

struct WheelRewardClass {
    CurrencyEnum type = CurrencyEnum::none;
    std::string sprite;
    engine::Color color = engine::Color::White();
};

}  // namespace tilefall
