/*
 * Decides when adverts may show and carries each rewarded request from the daily cap check to its
 * answer. ShowAd_GetInfo stores the reward and the caller's callback, then asks the networks.
 * Their adapters report back through GetAdReward and RewardedAdEnded, which both finish in
 * EndRequest. One request can wait at a time, and a newer one gives up the older.
 */
#include "services/AdManager.h"

#include <utility>

#include "core/DateTime.h"
#include "core/config/Ad_RemoteConfigData.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/LevelNumbers.h"
#include "play/Toast.h"

namespace tilefall {

AdManager::AdManager(platform::AdNetwork& first, platform::AdNetwork& second)
    : adCall_script(first, second) {}

// Copies the pointers held at this moment, so `ad_data` and `analytics` must be set before the
// call; a later change needs another Attach.
void AdManager::Attach() {
    adCall_script.ad_data = ad_data;
    adCall_script.Attach(this, analytics);
    rewardAd_script.ad_data = ad_data;
    rewardAd_script.analytics = analytics;
    dayCap.ad_data = ad_data;
}

bool AdManager::NoAdsHasBoughtStored() {
    return engine::Preferences::Current().GetBool(kNoAdsKey);
}

int AdManager::interstitialAfterLevel() const {
    return ad_data ? ad_data->interstitialAfterLevel() : 0;
}

float AdManager::secondsNeededForNextInterstitial() const {
    return ad_data ? static_cast<float>(ad_data->secondsNeededForNextInterstitial()) : 0.f;
}

int AdManager::bannerStartLevel() const {
    return ad_data ? ad_data->bannerStartLevel() : 0;
}

void AdManager::Start() {
    interstitialAdTime_ = 0;
    // Called for its side effect: it moves the stored count to today, and the result is not
    // needed.
    CheckAvailable();
    const int start = bannerStartLevel();
    engine::Log::Info("<<<<<< bannerStartLevel:" + std::to_string(start));
    const int last = startManager_script ? startManager_script->levelNum_last : 0;
    // A start level of 0, also the value without config, means no banner. With a start level of
    // 10, a player whose last level is 9 gets none yet.
    if (start > 0 && last >= start && !NoAdsHasBought()) ShowAd_Banner();
    adCall_script.Start();
}

void AdManager::Update(double seconds) {
    interstitialAdTime_ += seconds;
    adCall_script.Update(seconds);
}

bool AdManager::CheckAvailable() const {
    return dayCap.CheckAvailable(DateTime::Now());
}

void AdManager::ShowAd_GetInfo(RewardEnum kind, int amount, engine::Vec2 coinPos,
                               RewardAd::RewardMenuEnum menu, std::function<void(bool)> done) {
    if (!CheckAvailable()) {
        engine::Log::Info(">>> sorry, reached MAX adPerDay <<<");
        if (Toast* t = toast.get()) t->SetData(ToastEnum::adMaxReached, "");
        if (done) done(false);
        return;
    }
    rewardAd_script.SetRewardInfo(kind, amount, coinPos, menu);
    EndRequest(false);  // a request still waiting is given up
    // Stored before ShowAd, so that a network calling back during the call finds the callback to
    // answer.
    pendingDone_ = std::move(done);
    if (adCall_script.ShowAd())
        ++fullScreenShown;
    else
        EndRequest(false);
}

void AdManager::Button_ShowAd() {
    ShowAd_GetInfo(RewardEnum::coin, ad_data ? ad_data->rewardCoin() : 0, {}, RewardAd::RewardMenuEnum::none);
}

void AdManager::ShowRewarded(const std::string& placement, std::function<void(bool)> done) {
    ShowAd_GetInfo(RewardEnum::coin, 0, {}, RewardAd::MenuNamed(placement.c_str()), std::move(done));
}

void AdManager::ShowAd_InterstitialAd() {
    if (adCall_script.ShowAd_InterstitialAd()) ++fullScreenShown;
}

void AdManager::ShowAd_Banner() {
    // Records that a banner was asked for, not that one is visible: the network may still be
    // loading it.
    bannerShown = true;
    adCall_script.ShowBanner();
}

void AdManager::HideAd_Banner() {
    bannerShown = false;
    adCall_script.HideBanner();
}

void AdManager::SetNoAdsHasBought() {
    engine::Preferences::Current().SetBool(kNoAdsKey, true);
    HideAd_Banner();
}

void AdManager::ShopClosed() {
    const int start = bannerStartLevel();
    engine::Log::Info("<<<<<< bannerStartLevel:" + std::to_string(start));
    const int current = startManager_script ? startManager_script->levelNum_current : 0;
    // `bannerShown` keeps a shop visit from asking again for a banner that is already up.
    if (start > 0 && !bannerShown && current >= start && !NoAdsHasBought()) ShowAd_Banner();
}

void AdManager::GetAdReward() {
    rewardAd_script.GetReward();
    // Counted before the callbacks run, so code they call sees today's count with this advert
    // included.
    dayCap.SetAdWatchInfo();
    if (onRewardPaid) onRewardPaid();
    EndRequest(true);
}

void AdManager::RewardedAdEnded() {
    EndRequest(false);
}

void AdManager::EndRequest(bool watched) {
    // The callback is taken out before it runs, so it is answered once and may itself start a new
    // request. The explicit nullptr is needed because a moved-from std::function is not guaranteed
    // to be empty.
    if (auto done = std::move(pendingDone_)) {
        pendingDone_ = nullptr;
        done(watched);
    }
}

}  // namespace tilefall
