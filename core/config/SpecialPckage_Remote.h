/*
 * Holds the special packages group as plain data. A default-made record has both flags off, both
 * numbers at zero and no packages.
 */
#pragma once
// Configuration record: values of the special packages group.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "core/config/SpecialPackageClass.h"

namespace tilefall {

struct SpecialPckage_Remote {
    bool activeEarlyPack_EachAppOpen = false;
    bool activeSpecialPack_EachAppOpen = false;
    int earlyPack_duration = 0;
    int appOpenCount_showEarlyPack = 0;
    std::vector<SpecialPackageClass> specialPacks_Key;
};

void to_json(nlohmann::ordered_json& j, const SpecialPckage_Remote& value);
void from_json(const nlohmann::ordered_json& j, SpecialPckage_Remote& value);

}  // namespace tilefall
