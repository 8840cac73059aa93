/*
 * Shows full-screen adverts from a network that does its own loading, so readiness is asked of it
 * at each request and no slot state is kept here. Both listener callbacks are translated into a
 * placement and a result and meet in OnUnityAdsDidFinish. That method alone decides whether a
 * reward is paid and tells the ad manager that the advert is over.
 */
#include "services/AdCall_VessaAd.h"

#include "engine/Log.h"
#include "platform/Analytics.h"
#include "services/AdManager.h"

namespace tilefall {

using platform::AdFormat;

AdCall_VessaAd::AdCall_VessaAd(platform::AdNetwork& network) : network_(network) {}

AdCall_VessaAd::~AdCall_VessaAd() {
    if (listening_ && network_.IsInitialized()) network_.SetListener(nullptr);
}

void AdCall_VessaAd::Initialize() {
    // `listening_` doubles as the run-once guard; on an unsupported platform it stays false and
    // the network is never started.
    if (listening_ || !network_.Supported()) return;
    listening_ = true;
    network_.SetListener(this);
    network_.Initialize({});
}

bool AdCall_VessaAd::RewardedReady() const {
    return network_.IsInitialized() && network_.IsReady(AdFormat::rewarded);
}

bool AdCall_VessaAd::ShowRewarded() {
    if (!RewardedReady()) return false;
    network_.Show(AdFormat::rewarded);
    if (analytics) analytics->main.LogEvent("RewardedAd_Impression", {{"AdType", kAdType}});
    return true;
}

bool AdCall_VessaAd::ShowInterstitial() {
    if (!network_.IsInitialized() || !network_.IsReady(AdFormat::interstitial)) return false;
    network_.Show(AdFormat::interstitial);
    if (analytics) analytics->main.LogEvent("InterstitialAd_Impression", {{"AdType", kAdType}});
    return true;
}

const char* AdCall_VessaAd::PlacementOf(AdFormat format) {
    return format == AdFormat::rewarded ? rewardedVideo_afterShop : kInterstitialPlacement;
}

void AdCall_VessaAd::OnAdShowFailed(AdFormat format) {
    // Banners are filtered out first because PlacementOf maps every format but rewarded to the
    // interstitial placement.
    if (format != AdFormat::banner) OnUnityAdsDidFinish(PlacementOf(format), ShowResult::failed);
}

void AdCall_VessaAd::OnAdClosed(AdFormat format, bool watchedToEnd) {
    if (format != AdFormat::banner)
        OnUnityAdsDidFinish(PlacementOf(format), watchedToEnd ? ShowResult::finished : ShowResult::skipped);
}

void AdCall_VessaAd::OnUnityAdsDidFinish(const std::string& placement, ShowResult result) {
    if (!adManager_script) return;
    if (placement == kInterstitialPlacement) adManager_script->ResetInterstitialTime();
    if (placement != rewardedVideo_afterShop) return;
    if (result == ShowResult::finished) {
        // The reward has to come before RewardedAdEnded: it answers the waiting request with true,
        // and the later call then finds none. In the other order the request would be told false.
        adManager_script->GetAdReward();
        if (analytics) analytics->main.LogEvent("RewardedAd_Rewarded", {{"AdType", kAdType}});
    }
    adManager_script->RewardedAdEnded();
}

}  // namespace tilefall
