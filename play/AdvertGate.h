#pragma once
// What the level flow asks of advertising. Until adverts are part of the game, None() answers
// "no advert": the no-adverts flag is set and no banner level is configured.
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

    static AdvertGate& None();
};

}  // namespace tilefall
