#pragma once
// Configuration record: values of the theme offer group.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/DateTime.h"

namespace tilefall {

struct ThemeOffer_Remote {
    bool isThemeOfferActive = false;
    std::string name;
    std::string id;
    DateTime startDate;
    int dayDuration = 0;
    std::string titleKey;
    std::string contentKey;
};

void to_json(nlohmann::ordered_json& j, const ThemeOffer_Remote& value);
void from_json(const nlohmann::ordered_json& j, ThemeOffer_Remote& value);

}  // namespace tilefall
