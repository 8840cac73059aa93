/*
 * Converts the store settings group to and from JSON through one shared field list, and
 * instantiates its RemoteConfigData base.
 */
#include "core/config/StoreInfo_Remote.h"

#include "core/config/JsonFields.h"
#include "core/config/RemoteConfigDataImpl.h"

namespace tilefall {

namespace {
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("isNativeFontActive", r.isNativeFontActive);
    visit("homePageLink", r.homePageLink);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const StoreInfo_Remote& value) {
    // Starts from an empty object, so nothing that j held before stays in the result.
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, StoreInfo_Remote& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

template class RemoteConfigData<StoreInfo_Remote>;

}  // namespace tilefall
