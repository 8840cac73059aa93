#pragma once
// The advertising the game has until an advert network is part of it: the Ad group's values are
// read as configured, but no advert is ever shown (the no-adverts flag stays set).
#include "play/AdvertGate.h"

namespace tilefall {

class Ad_RemoteConfigData;

class AdvertStandIn final : public AdvertGate {
  public:
    // The Ad group; without it every value reads as 0.
    const Ad_RemoteConfigData* ad_data = nullptr;

    bool NoAdsHasBought() const override { return true; }
    float interstitialAdTime() const override { return 0; }
    int interstitialAfterLevel() const override;
    float secondsNeededForNextInterstitial() const override;
    int bannerStartLevel() const override;
    void ShowInterstitial() override {}
    void ShowBanner() override {}
    void ResetInterstitialTime() override {}
    bool RewardedAdReady() const override { return false; }
    void ShowRewarded(const std::string&, std::function<void(bool)> done) override {
        if (done) done(false);
    }
    void SetNoAdsHasBought() override {}
    void HideBanner() override {}
    void ShopClosed() override {}
};

}  // namespace tilefall
