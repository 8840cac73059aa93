/*
 * Converts one retention notification to and from JSON, with one field list behind both directions
 * so that written and read keys stay the same.
 */
#include "core/config/localNotifClass.h"

#include "core/config/JsonFields.h"

namespace tilefall {

namespace {
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("title", r.title);
    visit("content", r.content);
    visit("delay", r.delay);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const localNotifClass& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, localNotifClass& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

}  // namespace tilefall
