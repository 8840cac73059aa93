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
};

void to_json(nlohmann::ordered_json& j, const ShopClass& value);
void from_json(const nlohmann::ordered_json& j, ShopClass& value);

}  // namespace tilefall
