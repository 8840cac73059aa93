#pragma once
// The second advert network's adapter: interstitials and rewarded adverts on the network's two
// placements, which the network keeps loaded by itself. A rewarded advert pays only when the
// network reports it finished (watched to the end).
#include <string>

#include "platform/AdNetwork.h"

namespace platform {
class Analytics;
}

namespace tilefall {

class AdManager;

class AdCall_VessaAd final : public platform::AdListener {
  public:
    static constexpr const char* kAdType = "VessaAd";
    static constexpr const char* rewardedVideo_afterShop = "rewardedVideo";
    static constexpr const char* kInterstitialPlacement = "interstitial";
    enum class ShowResult { finished, skipped, failed };

    explicit AdCall_VessaAd(platform::AdNetwork& network);
    ~AdCall_VessaAd() override;
    AdCall_VessaAd(const AdCall_VessaAd&) = delete;
    AdCall_VessaAd& operator=(const AdCall_VessaAd&) = delete;

    AdManager* adManager_script = nullptr;
    platform::Analytics* analytics = nullptr;

    // Only where the platform has the network: registers as its listener and starts it.
    void Initialize();
    void Update(double seconds) { network_.Tick(seconds); }
    bool RewardedReady() const;
    bool ShowRewarded();
    bool ShowInterstitial();
    // The network's word that an advert of a placement ended.
    void OnUnityAdsDidFinish(const std::string& placement, ShowResult result);

    void OnAdShowFailed(platform::AdFormat format) override;
    void OnAdClosed(platform::AdFormat format, bool watchedToEnd) override;

  private:
    static const char* PlacementOf(platform::AdFormat format);
    platform::AdNetwork& network_;
    bool listening_ = false;
};

}  // namespace tilefall
