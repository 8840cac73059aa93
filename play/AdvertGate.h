#pragma once
// What the level flow asks of advertising. Until adverts are part of the game, None() answers
// "no advert": the no-adverts flag is set and no banner level is configured.
#include <functional>
#include <string>

namespace tilefall {

class AdvertGate {
  public:
    virtual ~AdvertGate() = default;
    virtual bool NoAdsHasBought() const = 0;
    virtual float interstitialAdTime() const = 0;
    virtual int interstitialAfterLevel() const = 0;
    virtual float secondsNeededForNextInterstitial() const = 0;
    virtual int bannerStartLevel() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowBanner() = 0;
    // Resets the time since the last interstitial (after the start video).
    virtual void ResetInterstitialTime() = 0;
    // Rewarded adverts (the daily gift's, the wheel's and the shop's "watch for a reward"
    // buttons): whether one can be shown now, and showing one for `placement`; `done(true)` once
    // the player watched it to the end, `done(false)` when it failed or was closed early. Buttons
    // that offer one stay hidden while none is ready.
    virtual bool RewardedAdReady() const = 0;
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool watched)> done) = 0;
    // The shop's side: the no-adverts offer was delivered (adverts off for good and the banner
    // hidden at once); the shop opened (banner hidden while it shows); the shop closed (the
    // banner may come back).
    virtual void SetNoAdsHasBought() = 0;
    virtual void HideBanner() = 0;
    virtual void ShopClosed() = 0;

    static AdvertGate& None();
};

}  // namespace tilefall
