#pragma once
// The ordered list of every configuration group: the order of registration and of updating.
#include <vector>

#include "core/config/RemoteConfigData.h"

namespace tilefall {

struct RemoteConfigDataHolder {
    std::vector<RemoteConfigData<>*> list;
};

}  // namespace tilefall
