/*
 * Exposes the hint button values by name; every getter but defaultLanguage() passes the record's
 * field through unchanged.
 */
#pragma once
// The HelpButton configuration group.
#include <string>

#include "core/config/HelpButton_Remote.h"
#include "core/config/RemoteConfigData.h"

namespace tilefall {

// Adds no data members, so the getters reflect whatever data() holds at the time of the call.
class HelpButton_RemoteConfigData : public RemoteConfigData<HelpButton_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // "English" when the configured text is empty.
    std::string defaultLanguage() const;

    // Plain reads of the current values.
    bool isInstagramBtnAlwaysShow() const { return data().isInstagramBtnAlwaysShow; }
    // No fallback here: an unconfigured link comes back as an empty string.
    const std::string& instagramLink() const { return data().instagramLink; }
    // Refers to the record's own list, which may be empty, so check before indexing.
    const std::vector<InstagramStickerClass>& instagramStickers() const { return data().instagramStickers; }
    int shuffle_Coin() const { return data().shuffle_Coin; }
    int topHelp_Coin() const { return data().topHelp_Coin; }
    int bottomHelp_Coin() const { return data().bottomHelp_Coin; }
    int shuffle_Count() const { return data().shuffle_Count; }
    int topHelp_Count() const { return data().topHelp_Count; }
    int bottomHelp_Count() const { return data().bottomHelp_Count; }
    int coin_start() const { return data().coin_start; }
};

}  // namespace tilefall
