/*
 * Groups the shop button's badge settings with the two lists of offers; a default record has zeros
 * and empty lists.
 */
#pragma once
// Configuration record: values of the shop group.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "core/config/ShopClass.h"
#include "core/config/ShopNoAdsClass.h"

namespace tilefall {

struct Shop_Remote {
    int shopBtnBadgeAppearanceStartLevel = 0;
    int shopBtnBadgeAppearanceType = 0;
    int shopBtnBadgeLocation = 0;
    std::vector<ShopClass> shopPacks_Key;
    std::vector<ShopNoAdsClass> shopNoAds_Key;
};

// Declared beside the struct so that nlohmann's conversions find them through its namespace.
void to_json(nlohmann::ordered_json& j, const Shop_Remote& value);
void from_json(const nlohmann::ordered_json& j, Shop_Remote& value);

}  // namespace tilefall
