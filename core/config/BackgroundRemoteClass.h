#pragma once
// Configuration record: a wanted position of a background in the list.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tilefall {

struct BackgroundRemoteClass {
    std::string name;
    int order = 0;
};

void to_json(nlohmann::ordered_json& j, const BackgroundRemoteClass& value);
void from_json(const nlohmann::ordered_json& j, BackgroundRemoteClass& value);

}  // namespace tilefall
