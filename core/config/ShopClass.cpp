/*
 * Converts one coin pack to and from JSON. No group class is instantiated here, because a pack
 * travels as an element of the shop record's shopPacks_Key list.
 */
#include "core/config/ShopClass.h"

#include "core/config/JsonFields.h"

namespace tilefall {

namespace {
// Fields are visited in this order, which ordered_json keeps on writing, so moving a line changes
// the order of the output.
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("packName", r.packName);
    visit("label", r.label);
    visit("coin", r.coin);
    visit("isBigPack", r.isBigPack);
    visit("shuffle", r.shuffle);
    visit("topHelp", r.topHelp);
    visit("bottomHelp", r.bottomHelp);
    visit("spriteIndex", r.spriteIndex);
    visit("price", r.price);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const ShopClass& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, ShopClass& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

}  // namespace tilefall
