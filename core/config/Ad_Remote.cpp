/*
 * Converts the advertising record to and from JSON through one shared field list, so both
 * directions use the same keys.
 */
#include "core/config/Ad_Remote.h"

#include "core/config/JsonFields.h"
#include "core/config/RemoteConfigDataImpl.h"

namespace tilefall {

namespace {
// R is deduced as const Ad_Remote for writing and Ad_Remote for reading; a new field needs one
// visit line here to take part in both.
template <class R, class V>
void Fields(R& r, const V& visit) {
    visit("rewardCoin", r.rewardCoin);
    visit("adPerDay", r.adPerDay);
    visit("increaseCoinPerAd", r.increaseCoinPerAd);
    visit("ratio_afterGame_active", r.ratio_afterGame_active);
    visit("ratio_afterGame", r.ratio_afterGame);
    visit("ratio_dailyReward_active", r.ratio_dailyReward_active);
    visit("ratio_dailyReward_coin", r.ratio_dailyReward_coin);
    visit("ratio_dailyReward_help", r.ratio_dailyReward_help);
    visit("adMob_firstAdEngine", r.adMob_firstAdEngine);
    visit("bannerStartLevel", r.bannerStartLevel);
    visit("interstitialAfterLevel", r.interstitialAfterLevel);
    visit("secondsNeededForNextInterstitial", r.secondsNeededForNextInterstitial);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const Ad_Remote& value) {
    j = nlohmann::ordered_json::object();
    Fields(value, json_fields::Writer{j});
}

void from_json(const nlohmann::ordered_json& j, Ad_Remote& value) {
    json_fields::ExpectObject(j);
    Fields(value, json_fields::Reader{j});
}

// Instantiates the group template for this record where RemoteConfigDataImpl.h is included.
template class RemoteConfigData<Ad_Remote>;

}  // namespace tilefall
