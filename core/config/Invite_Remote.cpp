/*
 * Converts the invitation record to and from JSON with one field list for both directions.
 */
#include "core/config/Invite_Remote.h"

#include "core/config/JsonFields.h"
#include "core/config/RemoteConfigDataImpl.h"

namespace tilefall {

namespace {
template <class R, class V>
void Fields(R& r, const V& visit) {
    // The quoted names are the JSON keys; after changing one, JSON that still uses the old key is
    // ignored without an error.
    visit("btnLevel", r.btnLevel);
    visit("badgeLevel", r.badgeLevel);
    visit("inviteLink_native", r.inviteLink_native);
    visit("inviteLink_world", r.inviteLink_world);
    visit("isBadgeActive", r.isBadgeActive);
    visit("isEnterCodeActive", r.isEnterCodeActive);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const Invite_Remote& value) {
    // Starts from an empty object, so anything already in j is dropped.
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, Invite_Remote& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

template class RemoteConfigData<Invite_Remote>;

}  // namespace tilefall
