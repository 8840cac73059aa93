/*
 * Converts the offer that removes adverts to and from JSON, as an element of the shop record's
 * shopNoAds_Key list.
 */
#include "core/config/ShopNoAdsClass.h"

#include "core/config/JsonFields.h"

namespace tilefall {

namespace {
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("packName", r.packName);
    visit("label", r.label);
    visit("price", r.price);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const ShopNoAdsClass& value) {
    // Starting from a fresh object drops whatever j held before.
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, ShopNoAdsClass& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

}  // namespace tilefall
