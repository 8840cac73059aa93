#pragma once
// The Background configuration group.
#include "core/config/Background_Remote.h"
#include "core/config/RemoteConfigData.h"

namespace tilefall {

class Background_RemoteConfigData : public RemoteConfigData<Background_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // Set on the asset, not read.
    int currentVersion = 0;

    // Plain reads of the current values.
    bool isBackgroundListRemote() const { return data().isBackgroundListRemote; }
    int listVersion() const { return data().listVersion; }
    const std::vector<BackgroundRemoteClass>& backgroundRemoteList() const {
        return data().backgroundRemoteList;
    }
};

}  // namespace tilefall
