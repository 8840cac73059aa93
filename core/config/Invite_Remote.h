/*
 * Plain data for the invitation values, with its JSON conversions.
 */
#pragma once
// Configuration record: values of the invitations group.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tilefall {

struct Invite_Remote {
    int btnLevel = 0;
    int badgeLevel = 0;
    // Any text is accepted, even an empty one; the conversion does not check that it is a link.
    std::string inviteLink_native;
    std::string inviteLink_world;
    bool isBadgeActive = false;
    bool isEnterCodeActive = false;
};

void to_json(nlohmann::ordered_json& j, const Invite_Remote& value);
void from_json(const nlohmann::ordered_json& j, Invite_Remote& value);

}  // namespace tilefall
