/*
 * Sends each full-screen request to two advert networks in the configured order and logs an event
 * when both refuse. Attach belongs before Start, since an adapter without a manager pays no reward
 * when its callbacks arrive. Update passes the frame time on to both adapters, whichever is
 * preferred.
 */
#include "services/AdCall.h"

#include "core/config/Ad_RemoteConfigData.h"
#include "platform/Analytics.h"

namespace tilefall {

void AdCall::Attach(AdManager* manager, platform::Analytics* sink) {
    analytics = sink;
    adCall_adMob_script.adManager_script = manager;
    adCall_adMob_script.analytics = sink;
    adCall_vessaAd_script.adManager_script = manager;
    adCall_vessaAd_script.analytics = sink;
}

void AdCall::Start() {
    adCall_adMob_script.Initialize();
    adCall_vessaAd_script.Initialize();
}

void AdCall::Update(double seconds) {
    adCall_adMob_script.Update(seconds);
    adCall_vessaAd_script.Update(seconds);
}

bool AdCall::AdMobFirst() const {
    // Without the Ad group's data, AdMob goes first.
    return !ad_data || ad_data->adMob_firstAdEngine();
}

bool AdCall::ShowAd() {
    // `||` stops at the first success, so the other network is asked only after a refusal and two
    // adverts are not opened for one request.
    bool shown = AdMobFirst() ? adCall_adMob_script.ShowRewarded() || adCall_vessaAd_script.ShowRewarded()
                              : adCall_vessaAd_script.ShowRewarded() || adCall_adMob_script.ShowRewarded();
    if (!shown && analytics) analytics->main.LogEvent("RewardedAd_Failed");
    return shown;
}

bool AdCall::ShowAd_InterstitialAd() {
    bool shown = AdMobFirst()
                     ? adCall_adMob_script.ShowInterstitial() || adCall_vessaAd_script.ShowInterstitial()
                     : adCall_vessaAd_script.ShowInterstitial() || adCall_adMob_script.ShowInterstitial();
    if (!shown && analytics) analytics->main.LogEvent("InterstitialAd_Failed");
    return shown;
}

bool AdCall::isRewardedAdReady() const {
    return adCall_adMob_script.RewardedReady() || adCall_vessaAd_script.RewardedReady();
}

}  // namespace tilefall
