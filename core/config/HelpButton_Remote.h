/*
 * Plain data for the hint button values, including a list of sticker records that are themselves
 * converted from JSON.
 */
#pragma once
// Configuration record: values of the hint buttons group.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/config/InstagramStickerClass.h"

namespace tilefall {

struct HelpButton_Remote {
    bool isInstagramBtnAlwaysShow = false;
    std::string instagramLink;
    // Empty is a valid state: HelpButton_RemoteConfigData::defaultLanguage() then answers
    // "English".
    std::string defaultLanguage;
    std::vector<InstagramStickerClass> instagramStickers;
    int shuffle_Coin = 0;
    int topHelp_Coin = 0;
    int bottomHelp_Coin = 0;
    int shuffle_Count = 0;
    int topHelp_Count = 0;
    int bottomHelp_Count = 0;
    int coin_start = 0;
};

void to_json(nlohmann::ordered_json& j, const HelpButton_Remote& value);
void from_json(const nlohmann::ordered_json& j, HelpButton_Remote& value);

}  // namespace tilefall
