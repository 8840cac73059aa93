/*
 * Converts one slice of the lucky wheel to and from JSON, with one field list behind both
 * directions so that the keys cannot drift apart.
 */
#include "core/config/WheelItemClass.h"

#include "core/config/JsonFields.h"

namespace tilefall {

namespace {
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("type", r.type);
    visit("count", r.count);
    visit("chance", r.chance);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const WheelItemClass& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, WheelItemClass& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

}  // namespace tilefall
