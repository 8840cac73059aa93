#pragma once
// Configuration record: values of the store settings group.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tilefall {

struct StoreInfo_Remote {
    bool isNativeFontActive = false;
    // The game's web page, opened from the settings menu ("" for none).
    std::string homePageLink;
};

void to_json(nlohmann::ordered_json& j, const StoreInfo_Remote& value);
void from_json(const nlohmann::ordered_json& j, StoreInfo_Remote& value);

}  // namespace tilefall
