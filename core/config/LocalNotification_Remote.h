/*
 * Plain value struct whose initialisers are the zero values a group holds before its built-in text
 * is read, and again if that text cannot be used.
 */
#pragma once
// Configuration record: values of the local notifications group.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/config/localNotifClass.h"

namespace tilefall {

struct LocalNotification_Remote {
    int startClock = 0;
    int minuteRange = 0;
    int startDiff_tillClock = 0;
    std::string wordHelpEmpty_title;
    std::string wordHelpEmpty_content;
    std::vector<localNotifClass> notifKeys;
    bool DailyGameNotif_Activation = false;
};

// Both conversions are found through the record's namespace by argument-dependent lookup, so they
// must stay in it.
void to_json(nlohmann::ordered_json& j, const LocalNotification_Remote& value);
void from_json(const nlohmann::ordered_json& j, LocalNotification_Remote& value);

}  // namespace tilefall
