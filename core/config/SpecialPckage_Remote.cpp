/*
 * Converts the special packages group to and from JSON through one shared field list, and
 * explicitly instantiates the RemoteConfigData base for it.
 */
#include "core/config/SpecialPckage_Remote.h"

#include "core/config/JsonFields.h"
#include "core/config/RemoteConfigDataImpl.h"

namespace tilefall {

namespace {
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("activeEarlyPack_EachAppOpen", r.activeEarlyPack_EachAppOpen);
    visit("activeSpecialPack_EachAppOpen", r.activeSpecialPack_EachAppOpen);
    visit("earlyPack_duration", r.earlyPack_duration);
    visit("appOpenCount_showEarlyPack", r.appOpenCount_showEarlyPack);
    // The elements are SpecialPackageClass records with converters of their own, so their keys are
    // kept there and not in this list.
    visit("specialPacks_Key", r.specialPacks_Key);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const SpecialPckage_Remote& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, SpecialPckage_Remote& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

// Emits the template's members for this record in this source, where RemoteConfigDataImpl.h is
// included.
template class RemoteConfigData<SpecialPckage_Remote>;

}  // namespace tilefall
