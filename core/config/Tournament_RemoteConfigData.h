#pragma once
// The Tournament configuration group.
#include "core/config/RemoteConfigData.h"
#include "core/config/Tournament_Remote.h"

namespace tilefall {

class Tournament_RemoteConfigData : public RemoteConfigData<Tournament_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // Plain reads of the current values.
    int durationInMinutes() const { return data().durationInMinutes; }
    const DateTime& startDateTime() const { return data().startDateTime; }
};

}  // namespace tilefall
