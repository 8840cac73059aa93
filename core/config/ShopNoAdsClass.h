#pragma once
// Configuration record: the offer that switches adverts off.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tilefall {

struct ShopNoAdsClass {
    std::string packName;
    std::string label;
};

void to_json(nlohmann::ordered_json& j, const ShopNoAdsClass& value);
void from_json(const nlohmann::ordered_json& j, ShopNoAdsClass& value);

}  // namespace tilefall
