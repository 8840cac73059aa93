/*
 * Maps the daily game record to and from JSON, with one field list visited by a writer or a
 * reader.
 */
#include "core/config/DailyGame_Remote.h"

#include "core/config/JsonFields.h"
#include "core/config/RemoteConfigDataImpl.h"

namespace tilefall {

namespace {
// The visiting order is the key order in the written object, because ordered_json keeps insertion
// order.
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("hourCooldown", r.hourCooldown);
    visit("version", r.version);
    visit("updateUrl", r.updateUrl);
    visit("lockLevel", r.lockLevel);
    visit("showLevel", r.showLevel);
    visit("dailyWithOrWithoutPicSelection", r.dailyWithOrWithoutPicSelection);
    visit("dailyOpenURLResetVersion", r.dailyOpenURLResetVersion);
    visit("dailyOpenURLShowAfter", r.dailyOpenURLShowAfter);
    visit("dailyRateURL", r.dailyRateURL);
    visit("dailyUnlockWithCoin", r.dailyUnlockWithCoin);
    visit("helpWord_maxLevel", r.helpWord_maxLevel);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const DailyGame_Remote& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, DailyGame_Remote& value) {
    json_fields::ExpectObject(j);
    // Reading assigns field by field, so a wrong type at lockLevel throws after hourCooldown,
    // version and updateUrl may have changed.
    Fields(value, json_fields::Reader{j});
}

template class RemoteConfigData<DailyGame_Remote>;

}  // namespace tilefall
