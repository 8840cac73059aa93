/*
 * Converts one timed shop package to and from JSON. Writing and reading share a single field list,
 * so a key is spelled once for both directions.
 */
#include "core/config/SpecialPackageClass.h"

#include "core/config/JsonFields.h"

namespace tilefall {

namespace {
// R is deduced as const in to_json and as mutable in from_json, so one body gives the Writer
// read-only members and the Reader assignable ones.
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("packName", r.packName);
    visit("label", r.label);
    visit("coin", r.coin);
    visit("type", r.type);
    visit("id", r.id);
    visit("duration", r.duration);
    visit("startDate", r.startDate);
    visit("isBigPack", r.isBigPack);
    visit("shuffle", r.shuffle);
    visit("topHelp", r.topHelp);
    visit("bottomHelp", r.bottomHelp);
    visit("spriteIndex", r.spriteIndex);
    visit("price", r.price);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const SpecialPackageClass& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, SpecialPackageClass& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

}  // namespace tilefall
