/*
 * Converts the theme offer group to and from JSON through one shared field list, and instantiates
 * its RemoteConfigData base.
 */
#include "core/config/ThemeOffer_Remote.h"

#include "core/config/JsonFields.h"
#include "core/config/RemoteConfigDataImpl.h"

namespace tilefall {

namespace {
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("isThemeOfferActive", r.isThemeOfferActive);
    visit("name", r.name);
    visit("id", r.id);
    visit("startDate", r.startDate);
    visit("dayDuration", r.dayDuration);
    visit("titleKey", r.titleKey);
    visit("contentKey", r.contentKey);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const ThemeOffer_Remote& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, ThemeOffer_Remote& value) {
    // Comes before the first field is read, while value still holds its old contents.
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

template class RemoteConfigData<ThemeOffer_Remote>;

}  // namespace tilefall
