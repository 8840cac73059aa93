/*
 * Converts the shop record to and from JSON and instantiates its group class.
 */
#include "core/config/Shop_Remote.h"

#include "core/config/JsonFields.h"
#include "core/config/RemoteConfigDataImpl.h"

namespace tilefall {

namespace {
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("shopBtnBadgeAppearanceStartLevel", r.shopBtnBadgeAppearanceStartLevel);
    visit("shopBtnBadgeAppearanceType", r.shopBtnBadgeAppearanceType);
    visit("shopBtnBadgeLocation", r.shopBtnBadgeLocation);
    // A remote list replaces the current one whole, so a text that changes one pack must carry all
    // the packs to be kept.
    visit("shopPacks_Key", r.shopPacks_Key);
    visit("shopNoAds_Key", r.shopNoAds_Key);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const Shop_Remote& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, Shop_Remote& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

// Instantiates the update and loading code, which calls the two conversions above for this record.
template class RemoteConfigData<Shop_Remote>;

}  // namespace tilefall
