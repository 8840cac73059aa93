#pragma once
// The game's advertising: the banner at the bottom, interstitials between levels and rewarded
// adverts, with their rules (banner start level, interstitial level and spacing, the daily cap,
// the bought no-adverts flag). It lives as long as the game runs; the main scene starts it each
// time it loads (AdManagerDriver) and runs its frame. Screens reach it through AdvertGate.
#include <functional>
#include <string>

#include "economy/RewardEnum.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"
#include "play/AdvertGate.h"
#include "services/AdCall.h"
#include "services/AdDayCap.h"
#include "services/RewardAd.h"

namespace platform {
class Analytics;
class AdNetwork;
}  // namespace platform

namespace tilefall {

class Ad_RemoteConfigData;
class LevelNumbers;
class Toast;

class AdManager final : public AdvertGate {
  public:
    static constexpr const char* kNoAdsKey = "NoAdsHasBought";

    AdManager(platform::AdNetwork& first, platform::AdNetwork& second);
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // ---- set when the game world is made ----
    const Ad_RemoteConfigData* ad_data = nullptr;
    const LevelNumbers* startManager_script = nullptr;
    platform::Analytics* analytics = nullptr;
    // ---- set with the main scene ----
    engine::Ref<Toast> toast;
    // After each rewarded advert that paid: the adWatch player segment is counted here.
    std::function<void()> onRewardPaid;

    AdCall adCall_script;
    RewardAd rewardAd_script;
    AdDayCap dayCap;
    // The game has asked for the banner and not hidden it since.
    bool bannerShown = false;
    // Full-screen adverts (interstitial or rewarded) that a network began to show.
    int fullScreenShown = 0;

    // Hands the configuration and analytics to the parts (after the fields above are set).
    void Attach();
    // The main scene started: the spacing restarts, the day's count is checked, the banner is
    // asked for when due, and the networks start (once).
    void Start();
    void Update(double seconds);

    static bool NoAdsHasBoughtStored();

    // A rewarded advert that pays `amount` of `kind` (times the screen's ratio); `done(true)`
    // once it has paid, `done(false)` when it was refused, not shown or closed early.
    void ShowAd_GetInfo(RewardEnum kind, int amount, engine::Vec2 coinPos, RewardAd::RewardMenuEnum menu,
                        std::function<void(bool watched)> done = {});
    // The free-coins button: the Ad group's rewardCoin.
    void Button_ShowAd();
    void ShowAd_InterstitialAd();
    void ShowAd_Banner();
    void HideAd_Banner();
    bool isRewardedAdReady() const { return adCall_script.isRewardedAdReady(); }
    // The networks' word that the player earned the rewarded advert's reward.
    void GetAdReward();
    // The rewarded advert ended (closed, failed to show): an unpaid request ends unwatched.
    void RewardedAdEnded();
    bool CheckAvailable() const;

    // ---- AdvertGate ----
    bool NoAdsHasBought() const override { return NoAdsHasBoughtStored(); }
    float interstitialAdTime() const override { return static_cast<float>(interstitialAdTime_); }
    int interstitialAfterLevel() const override;
    float secondsNeededForNextInterstitial() const override;
    int bannerStartLevel() const override;
    void ShowInterstitial() override { ShowAd_InterstitialAd(); }
    void ShowBanner() override { ShowAd_Banner(); }
    void ResetInterstitialTime() override { interstitialAdTime_ = 0; }
    bool RewardedAdReady() const override { return isRewardedAdReady(); }
    // The screen named by `placement` pays for itself in `done` (the manager pays nothing).
    void ShowRewarded(const std::string& placement, std::function<void(bool watched)> done) override;
    void SetNoAdsHasBought() override;
    void HideBanner() override { HideAd_Banner(); }
    void ShopClosed() override;

  private:
    void EndRequest(bool watched);
    double interstitialAdTime_ = 0;
    std::function<void(bool)> pendingDone_;
};

}  // namespace tilefall
