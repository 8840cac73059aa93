/*
 * Keeps one slot per advert format and moves it between None, Loading, Loaded and Showing.
 * Requests fill an empty slot, the Show methods use a loaded one, and the listener callbacks
 * record what the network did. Update retries empty full-screen slots on a timer, so a failed load
 * or a closed advert needs only to set its slot to None. Rewards and endings are passed on to the
 * ad manager.
 */
#include "services/AdCall_AdMob.h"

#include <string>

#include "engine/Log.h"
#include "platform/Analytics.h"
#include "services/AdManager.h"

namespace tilefall {

using platform::AdFormat;

AdCall_AdMob::AdCall_AdMob(platform::AdNetwork& network) : network_(network) {}

AdCall_AdMob::~AdCall_AdMob() {
    // The network is held by reference and can outlive this adapter, so its banner and its pointer
    // back to the adapter are both dropped.
    network_.DestroyBanner();
    network_.SetListener(nullptr);
}

void AdCall_AdMob::Initialize() {
    // `initializing_` stays set, so a second call before the network has answered does not start
    // it again.
    if (isInitialized || initializing_) return;
    initializing_ = true;
    network_.SetListener(this);
    engine::Log::Info("Ad Mob - Initializing.... ");
    network_.Initialize([this] {
        engine::Log::Info("Ad Mob initialized");
        isInitialized = true;
    });
}

void AdCall_AdMob::Update(double seconds) {
    network_.Tick(seconds);
    dt += seconds;
    // The timer restarts from 0 and carries nothing over: one frame of 12 seconds makes one
    // attempt, not two.
    if (dt <= kReloadSeconds) return;
    dt = 0;
    RequestRewarded();
    RequestInterstitial();
}

void AdCall_AdMob::StartLoad(AdFormat format) {
    engine::Log::Info(">>>>>AdMob : Loading...");
    // Set before Load, so that a callback arriving during the call is not overwritten with
    // Loading.
    StatusOf(format) = AdStatus::Loading;
    network_.Load(format);
}

void AdCall_AdMob::RequestRewarded() {
    if (rewardedAdStatus != AdStatus::None || !isInitialized) return;
    StartLoad(AdFormat::rewarded);
}

void AdCall_AdMob::RequestInterstitial() {
    if (interstitialAdStatus != AdStatus::None) return;
    StartLoad(AdFormat::interstitial);
}

void AdCall_AdMob::RequestBanner() {
    if (bannerAdStatus != AdStatus::None) return;
    StartLoad(AdFormat::banner);
}

bool AdCall_AdMob::ShowFullScreen(AdFormat format, const char* impression) {
    switch (StatusOf(format)) {
        case AdStatus::Showing:
            // Counts as success, so the caller does not open the other network's advert over this
            // one.
            return true;
        case AdStatus::Loaded:
            // Marked before Show for the same reason as in StartLoad: a failure reported during
            // the call must leave the slot at None.
            StatusOf(format) = AdStatus::Showing;
            if (analytics) analytics->main.LogEvent(impression, {{"AdType", kAdType}});
            network_.Show(format);
            return true;
        case AdStatus::None:
            // The load started here serves a later request; this one still returns false, which
            // lets the other network try.
            if (format == AdFormat::rewarded)
                RequestRewarded();
            else
                RequestInterstitial();
            return false;
        case AdStatus::Loading:
            return false;
    }
    return false;
}

bool AdCall_AdMob::ShowRewarded() {
    return ShowFullScreen(AdFormat::rewarded, "RewardedAd_Impression");
}

bool AdCall_AdMob::ShowInterstitial() {
    return ShowFullScreen(AdFormat::interstitial, "InterstitialAd_Impression");
}

void AdCall_AdMob::ShowBanner() {
    bannerWanted_ = true;
    // A banner's slot stays Loaded while it is visible, since only ShowFullScreen sets Showing.
    // That is why HideBanner also tests for Loaded.
    if (bannerAdStatus == AdStatus::Loaded) {
        if (analytics) analytics->main.LogEvent("BannerAd_Impression", {{"AdType", kAdType}});
        network_.Show(AdFormat::banner);
    } else if (bannerAdStatus == AdStatus::None) {
        RequestBanner();  // a newly loaded banner shows itself
    }
}

void AdCall_AdMob::HideBanner() {
    bannerWanted_ = false;
    if (bannerAdStatus == AdStatus::Loaded) network_.HideBanner();
}

AdStatus& AdCall_AdMob::StatusOf(AdFormat format) {
    if (format == AdFormat::rewarded) return rewardedAdStatus;
    if (format == AdFormat::interstitial) return interstitialAdStatus;
    return bannerAdStatus;
}

void AdCall_AdMob::OnAdLoaded(AdFormat format) {
    engine::Log::Info(">>>>>AdMob : Loaded");
    StatusOf(format) = AdStatus::Loaded;
    if (format == AdFormat::banner && !bannerWanted_) network_.HideBanner();
}

void AdCall_AdMob::OnAdFailedToLoad(AdFormat format, const std::string& message) {
    engine::Log::Info(">>>>>AdMob : Failed Load: error:" + message);
    // None makes a full-screen slot eligible again at the next reload tick.
    StatusOf(format) = AdStatus::None;
}

void AdCall_AdMob::OnAdShowFailed(AdFormat format) {
    engine::Log::Info(">>>>>AdMob : Show Failed");
    StatusOf(format) = AdStatus::None;
    if (format == AdFormat::rewarded && adManager_script) adManager_script->RewardedAdEnded();
}

void AdCall_AdMob::OnAdOpened(AdFormat format) {
    if (format == AdFormat::banner && analytics)
        analytics->main.LogEvent("BannerAd_Click", {{"AdType", kAdType}});
}

void AdCall_AdMob::OnAdRewarded(AdFormat format) {
    if (format != AdFormat::rewarded) return;
    engine::Log::Info(">>>>>AdMob : Earned Reward");
    // This ends the waiting request as watched, so the RewardedAdEnded call from a later
    // OnAdClosed finds nothing left to answer.
    if (adManager_script) adManager_script->GetAdReward();
    if (analytics) analytics->main.LogEvent("RewardedAd_Rewarded", {{"AdType", kAdType}});
}

// The watched flag is ignored because this network reports an earned reward separately, through
// OnAdRewarded.
void AdCall_AdMob::OnAdClosed(AdFormat format, bool) {
    engine::Log::Info(">>>>>AdMob : Ad Closed");
    StatusOf(format) = AdStatus::None;
    if (!adManager_script) return;
    if (format == AdFormat::interstitial) adManager_script->ResetInterstitialTime();
    if (format == AdFormat::rewarded) adManager_script->RewardedAdEnded();
}

}  // namespace tilefall
