/*
 * Converts one background list entry to and from JSON with a single field list for both
 * directions.
 */
#include "core/config/BackgroundRemoteClass.h"

#include "core/config/JsonFields.h"

namespace tilefall {

namespace {
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("name", r.name);
    visit("order", r.order);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const BackgroundRemoteClass& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, BackgroundRemoteClass& value) {
    // A non-object entry throws before either field is touched.
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

}  // namespace tilefall
