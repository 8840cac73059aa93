#pragma once
// Configuration record: values of the rating prompt group.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace tilefall {

struct RateUs_Remote {
    std::vector<int> rateLevels;
    // The store's rating page of this build, opened after five stars ("" for none).
    std::string rateStoreLink;
};

void to_json(nlohmann::ordered_json& j, const RateUs_Remote& value);
void from_json(const nlohmann::ordered_json& j, RateUs_Remote& value);

}  // namespace tilefall
