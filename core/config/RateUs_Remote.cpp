/*
 * Maps the rating prompt's levels and store link to and from JSON, and instantiates the group
 * class for them.
 */
#include "core/config/RateUs_Remote.h"

#include "core/config/JsonFields.h"
#include "core/config/RemoteConfigDataImpl.h"

namespace tilefall {

namespace {
// The quoted names are the JSON keys, so renaming one stops it matching the built-in files and
// remote texts that already use it.
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("rateLevels", r.rateLevels);
    visit("rateStoreLink", r.rateStoreLink);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const RateUs_Remote& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, RateUs_Remote& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

template class RemoteConfigData<RateUs_Remote>;

}  // namespace tilefall
