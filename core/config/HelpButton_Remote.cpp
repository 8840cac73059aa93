/*
 * Converts the hint button record, including its nested sticker list, to and from JSON through one
 * shared field list.
 */
#include "core/config/HelpButton_Remote.h"

#include "core/config/JsonFields.h"
#include "core/config/RemoteConfigDataImpl.h"

namespace tilefall {

namespace {
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("isInstagramBtnAlwaysShow", r.isInstagramBtnAlwaysShow);
    visit("instagramLink", r.instagramLink);
    visit("defaultLanguage", r.defaultLanguage);
    // Each element goes through the sticker's own conversions. A null element becomes an empty
    // sticker, and an error reads like "instagramStickers: [1]: url: expected a text".
    visit("instagramStickers", r.instagramStickers);
    visit("shuffle_Coin", r.shuffle_Coin);
    visit("topHelp_Coin", r.topHelp_Coin);
    visit("bottomHelp_Coin", r.bottomHelp_Coin);
    visit("shuffle_Count", r.shuffle_Count);
    visit("topHelp_Count", r.topHelp_Count);
    visit("bottomHelp_Count", r.bottomHelp_Count);
    visit("coin_start", r.coin_start);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const HelpButton_Remote& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, HelpButton_Remote& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

// The explicit instantiation sits here because this file includes RemoteConfigDataImpl.h.
template class RemoteConfigData<HelpButton_Remote>;

}  // namespace tilefall
