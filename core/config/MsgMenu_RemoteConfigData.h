#pragma once
// The MsgMenu configuration group.
#include "core/config/MsgMenu_Remote.h"
#include "core/config/RemoteConfigData.h"

namespace tilefall {

class MsgMenu_RemoteConfigData : public RemoteConfigData<MsgMenu_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // Plain reads of the current values.
    const std::string& titleKey() const { return data().titleKey; }
    const std::string& contentKey() const { return data().contentKey; }
    const std::string& btnKey() const { return data().btnKey; }
    int inviteReward() const { return data().inviteReward; }
};

}  // namespace tilefall
