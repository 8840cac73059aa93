#pragma once
// Configuration record: values of the tournament window group.
#include <nlohmann/json_fwd.hpp>

#include "core/DateTime.h"

namespace tilefall {

struct Tournament_Remote {
    int durationInMinutes = 0;
    DateTime startDateTime;
};

void to_json(nlohmann::ordered_json& j, const Tournament_Remote& value);
void from_json(const nlohmann::ordered_json& j, Tournament_Remote& value);

}  // namespace tilefall
