#pragma once
// Configuration record: values of the background order group.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "core/config/BackgroundRemoteClass.h"

namespace tilefall {

struct Background_Remote {
    bool isBackgroundListRemote = false;
    int listVersion = 0;
    std::vector<BackgroundRemoteClass> backgroundRemoteList;
};

void to_json(nlohmann::ordered_json& j, const Background_Remote& value);
void from_json(const nlohmann::ordered_json& j, Background_Remote& value);

}  // namespace tilefall
