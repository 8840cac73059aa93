/*
 * Provides the one shared gate that stands for a game without adverts: its queries give fixed
 * answers, its show and hide calls do nothing, and a rewarded request is answered at once.
 */
#include "play/AdvertGate.h"

namespace tilefall {

namespace {
class NoAdverts final : public AdvertGate {
  public:
    bool NoAdsHasBought() const override { return true; }
    float interstitialAdTime() const override { return 0; }
    int interstitialAfterLevel() const override { return 0; }
    float secondsNeededForNextInterstitial() const override { return 0; }
    int bannerStartLevel() const override { return 0; }
    void ShowInterstitial() override {}
    void ShowBanner() override {}
    void ResetInterstitialTime() override {}
    bool RewardedAdReady() const override { return false; }
    void ShowRewarded(const std::string&, std::function<void(bool)> done) override {
        // The callback runs before ShowRewarded returns; calling an empty std::function would
        // throw, hence the test.
        if (done) done(false);
    }
    void SetNoAdsHasBought() override {}
    void HideBanner() override {}
    void ShopClosed() override {}
};
}  // namespace

AdvertGate& AdvertGate::None() {
    // Built on the first call and shared by all callers, which is harmless as it holds no state.
    static NoAdverts none;
    return none;
}

}  // namespace tilefall
