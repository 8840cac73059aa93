#pragma once
// Configuration record: one message of the retention notification series.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tilefall {

struct localNotifClass {
    std::string title;
    std::string content;
    int delay = 0;
};

void to_json(nlohmann::ordered_json& j, const localNotifClass& value);
void from_json(const nlohmann::ordered_json& j, localNotifClass& value);

}  // namespace tilefall
