#pragma once
// The UpdateSheet configuration group.
#include "core/config/RemoteConfigData.h"
#include "core/config/UpdateSheet_Remote.h"

namespace tilefall {

class UpdateSheet_RemoteConfigData : public RemoteConfigData<UpdateSheet_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // Plain reads of the current values.
    int version() const { return data().version; }
    const std::vector<int>& levels() const { return data().levels; }
};

}  // namespace tilefall
