#pragma once
// The first advert network's adapter: banners, interstitials and rewarded adverts, one slot each
// with its AdStatus. Empty slots are loaded again every five seconds; a shown advert's callbacks
// move its slot on and tell the ad manager about rewards and closed interstitials.
#include "platform/AdNetwork.h"
#include "services/AdStatus.h"

namespace platform {
class Analytics;
}

namespace tilefall {

class AdManager;

class AdCall_AdMob final : public platform::AdListener {
  public:
    static constexpr double kReloadSeconds = 5.0;
    static constexpr const char* kAdType = "AdMob";

    explicit AdCall_AdMob(platform::AdNetwork& network);
    ~AdCall_AdMob() override;
    AdCall_AdMob(const AdCall_AdMob&) = delete;
    AdCall_AdMob& operator=(const AdCall_AdMob&) = delete;

    AdManager* adManager_script = nullptr;
    platform::Analytics* analytics = nullptr;

    bool isInitialized = false;
    AdStatus rewardedAdStatus = AdStatus::None;
    AdStatus interstitialAdStatus = AdStatus::None;
    AdStatus bannerAdStatus = AdStatus::None;
    double dt = 0;  // seconds since the last reload attempt

    // Once per process; later calls do nothing.
    void Initialize();
    // The network's frame and the reload timer.
    void Update(double seconds);

    void RequestRewarded();
    void RequestInterstitial();
    void RequestBanner();
    // True when the advert shows (or already shows).
    bool ShowRewarded();
    bool ShowInterstitial();
    void ShowBanner();
    void HideBanner();
    bool RewardedReady() const { return isInitialized && rewardedAdStatus == AdStatus::Loaded; }

    void OnAdLoaded(platform::AdFormat format) override;
    void OnAdFailedToLoad(platform::AdFormat format, const std::string& message) override;
    void OnAdShowFailed(platform::AdFormat format) override;
    void OnAdOpened(platform::AdFormat format) override;
    void OnAdRewarded(platform::AdFormat format) override;
    void OnAdClosed(platform::AdFormat format, bool watchedToEnd) override;

  private:
    AdStatus& StatusOf(platform::AdFormat format);
    bool ShowFullScreen(platform::AdFormat format, const char* impression);
    void StartLoad(platform::AdFormat format);

    platform::AdNetwork& network_;
    bool initializing_ = false;
    // False after the banner was hidden: a banner still loading then stays hidden when it lands.
    bool bannerWanted_ = true;
};

}  // namespace tilefall
