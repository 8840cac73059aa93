#pragma once
// The one door to both advert networks: rewarded adverts and interstitials are asked of the
// first network and then the second, or the other way round when the Ad group's
// adMob_firstAdEngine is false; banners come from the first network only.
#include "services/AdCall_AdMob.h"
#include "services/AdCall_VessaAd.h"

namespace tilefall {

class Ad_RemoteConfigData;

class AdCall {
  public:
    AdCall(platform::AdNetwork& first, platform::AdNetwork& second)
        : adCall_adMob_script(first), adCall_vessaAd_script(second) {}

    AdCall_AdMob adCall_adMob_script;
    AdCall_VessaAd adCall_vessaAd_script;
    const Ad_RemoteConfigData* ad_data = nullptr;
    platform::Analytics* analytics = nullptr;

    // Hands the manager and the analytics to both adapters.
    void Attach(AdManager* manager, platform::Analytics* sink);
    // Starts the first network, then the second (once per process).
    void Start();
    void Update(double seconds);

    // True when one of the networks shows the advert; logs "RewardedAd_Failed" /
    // "InterstitialAd_Failed" when neither does.
    bool ShowAd();
    bool ShowAd_InterstitialAd();
    bool isRewardedAdReady() const;
    void ShowBanner() { adCall_adMob_script.ShowBanner(); }
    void HideBanner() { adCall_adMob_script.HideBanner(); }

  private:
    bool AdMobFirst() const;
};

}  // namespace tilefall
