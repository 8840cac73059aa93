#pragma once
// Configuration record: the offer that switches adverts off.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tilefall {

struct ShopNoAdsClass {
    std::string packName;
    std::string label;
    // The price in US dollars the store is told (a real store shows its own, localized).
    float price = 0;
};

void to_json(nlohmann::ordered_json& j, const ShopNoAdsClass& value);
void from_json(const nlohmann::ordered_json& j, ShopNoAdsClass& value);

}  // namespace tilefall
