#pragma once
// Configuration record: a coin pack of the shop.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tilefall {

struct ShopClass {
    std::string packName;
    std::string label;
    int coin = 0;
    bool isBigPack = false;
    int shuffle = 0;
    int topHelp = 0;
    int bottomHelp = 0;
    int spriteIndex = 0;
    // The price in US dollars the store is told (a real store shows its own, localized).
    float price = 0;
};

void to_json(nlohmann::ordered_json& j, const ShopClass& value);
void from_json(const nlohmann::ordered_json& j, ShopClass& value);

}  // namespace tilefall
