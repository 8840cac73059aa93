/*
 * Gives the invitation record named getters over data(), with no extra rules.
 */
#pragma once
// The Invite configuration group.
#include "core/config/Invite_Remote.h"
#include "core/config/RemoteConfigData.h"

namespace tilefall {

class Invite_RemoteConfigData : public RemoteConfigData<Invite_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // Plain reads of the current values.
    int btnLevel() const { return data().btnLevel; }
    // Does not depend on isBadgeActive(); a caller that needs both conditions must combine them
    // itself.
    int badgeLevel() const { return data().badgeLevel; }
    const std::string& inviteLink_native() const { return data().inviteLink_native; }
    const std::string& inviteLink_world() const { return data().inviteLink_world; }
    bool isBadgeActive() const { return data().isBadgeActive; }
    bool isEnterCodeActive() const { return data().isEnterCodeActive; }
};

}  // namespace tilefall
