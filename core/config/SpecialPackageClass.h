#pragma once
// Configuration record: a timed package of the shop.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/DateTime.h"

namespace tilefall {

struct SpecialPackageClass {
    std::string packName;
    std::string label;
    int coin = 0;
    std::string type;
    std::string id;
    int duration = 0;
    DateTime startDate;
    bool isBigPack = false;
    int shuffle = 0;
    int topHelp = 0;
    int bottomHelp = 0;
    int spriteIndex = 0;
    // The price in US dollars the store is told (a real store shows its own, localized).
    float price = 0;
};

void to_json(nlohmann::ordered_json& j, const SpecialPackageClass& value);
void from_json(const nlohmann::ordered_json& j, SpecialPackageClass& value);

}  // namespace tilefall
