/*
 * Plain data for the advertising values, with the JSON conversions declared beside it so that the
 * library finds them by argument-dependent lookup.
 */
#pragma once
// Configuration record: values of the advertising group.
#include <nlohmann/json_fwd.hpp>

namespace tilefall {

struct Ad_Remote {
    // In a fresh record, the zero and false defaults remain for keys that the JSON omits.
    int rewardCoin = 0;
    int adPerDay = 0;
    int increaseCoinPerAd = 0;
    bool ratio_afterGame_active = false;
    int ratio_afterGame = 0;
    bool ratio_dailyReward_active = false;
    int ratio_dailyReward_coin = 0;
    int ratio_dailyReward_help = 0;
    bool adMob_firstAdEngine = false;
    int bannerStartLevel = 0;
    int interstitialAfterLevel = 0;
    int secondsNeededForNextInterstitial = 0;
};

void to_json(nlohmann::ordered_json& j, const Ad_Remote& value);
void from_json(const nlohmann::ordered_json& j, Ad_Remote& value);

}  // namespace tilefall
