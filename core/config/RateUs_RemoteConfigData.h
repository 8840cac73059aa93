#pragma once
// The RateUs configuration group.
#include "core/config/RateUs_Remote.h"
#include "core/config/RemoteConfigData.h"

namespace tilefall {

class RateUs_RemoteConfigData : public RemoteConfigData<RateUs_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // Plain reads of the current values.
    const std::vector<int>& rateLevels() const { return data().rateLevels; }
    const std::string& rateStoreLink() const { return data().rateStoreLink; }
};

}  // namespace tilefall
