/*
 * Gives the advertising record named getters on top of the generic group, whose data() supplies
 * every value.
 */
#pragma once
// The Ad configuration group.
#include "core/config/Ad_Remote.h"
#include "core/config/RemoteConfigData.h"

namespace tilefall {

// Holds no state of its own; a new field in Ad_Remote needs a matching getter here to be read this
// way.
class Ad_RemoteConfigData : public RemoteConfigData<Ad_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // Plain reads of the current values.
    int rewardCoin() const { return data().rewardCoin; }
    int adPerDay() const { return data().adPerDay; }
    int increaseCoinPerAd() const { return data().increaseCoinPerAd; }
    bool ratio_afterGame_active() const { return data().ratio_afterGame_active; }
    // Returned whatever ratio_afterGame_active says, so a caller has to test that switch itself.
    int ratio_afterGame() const { return data().ratio_afterGame; }
    bool ratio_dailyReward_active() const { return data().ratio_dailyReward_active; }
    // Likewise independent of ratio_dailyReward_active.
    int ratio_dailyReward_coin() const { return data().ratio_dailyReward_coin; }
    int ratio_dailyReward_help() const { return data().ratio_dailyReward_help; }
    bool adMob_firstAdEngine() const { return data().adMob_firstAdEngine; }
    int bannerStartLevel() const { return data().bannerStartLevel; }
    int interstitialAfterLevel() const { return data().interstitialAfterLevel; }
    int secondsNeededForNextInterstitial() const { return data().secondsNeededForNextInterstitial; }
};

}  // namespace tilefall
