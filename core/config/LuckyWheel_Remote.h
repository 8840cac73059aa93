#pragma once
// Configuration record: values of the lucky wheel group.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "core/config/WheelItemClass.h"

namespace tilefall {

struct LuckyWheel_Remote {
    bool secondSpinAvailable = false;
    std::vector<WheelItemClass> itemList;
};

void to_json(nlohmann::ordered_json& j, const LuckyWheel_Remote& value);
void from_json(const nlohmann::ordered_json& j, LuckyWheel_Remote& value);

}  // namespace tilefall
