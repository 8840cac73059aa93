/*
 * Plain holder for the daily game values, filled from JSON and read through the group's getters.
 */
#pragma once
// Configuration record: values of the daily game group.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tilefall {

struct DailyGame_Remote {
    int hourCooldown = 0;
    int version = 0;
    std::string updateUrl;
    int lockLevel = 0;
    int showLevel = 0;
    int dailyWithOrWithoutPicSelection = 0;
    int dailyOpenURLResetVersion = 0;
    // Zero or less keeps DailyGame_RemoteConfigData::dailyOpenURLShow() false, so the default
    // leaves it off.
    int dailyOpenURLShowAfter = 0;
    std::string dailyRateURL;
    int dailyUnlockWithCoin = 0;
    int helpWord_maxLevel = 0;
};

void to_json(nlohmann::ordered_json& j, const DailyGame_Remote& value);
void from_json(const nlohmann::ordered_json& j, DailyGame_Remote& value);

}  // namespace tilefall
