#pragma once
// Configuration record: one slice of the lucky wheel.
#include <nlohmann/json_fwd.hpp>

#include "core/CurrencyEnum.h"

namespace tilefall {

struct WheelItemClass {
    CurrencyEnum type = CurrencyEnum::none;
    int count = 0;
    float chance = 0.f;
};

void to_json(nlohmann::ordered_json& j, const WheelItemClass& value);
void from_json(const nlohmann::ordered_json& j, WheelItemClass& value);

}  // namespace tilefall
