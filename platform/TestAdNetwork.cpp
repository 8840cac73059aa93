/*
 * Simulates an advert network with timers in place of adverts. Initialize and Load only start
 * waits; Tick counts them down, marks formats as loaded and reports the outcome to the listener.
 * Show moves a loaded full-screen advert into showing_, where Tick runs its clock until Close ends
 * it. One full-screen advert shows at a time, while the banner has a visibility flag of its own.
 * Without calls to Tick nothing progresses, and the listener is called from inside Tick, Show,
 * Close and TapBanner.
 */
#include "platform/TestAdNetwork.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/Log.h"

namespace platform {

TestAdNetwork::TestAdNetwork(std::string name, AdFillMode mode, bool loadsByItself)
    : name_(std::move(name)), mode_(mode), loadsByItself_(loadsByItself) {}

std::optional<AdFillMode> TestAdNetwork::ParseMode(std::string_view text) {
    if (text == "fill") return AdFillMode::fill;
    if (text == "nofill") return AdFillMode::nofill;
    if (text == "fail") return AdFillMode::fail;
    return std::nullopt;
}

const char* TestAdNetwork::ModeName(AdFillMode mode) {
    switch (mode) {
        case AdFillMode::fill:
            return "fill";
        case AdFillMode::nofill:
            return "nofill";
        case AdFillMode::fail:
            return "fail";
    }
    return "?";
}

AdFillMode TestAdNetwork::ModeFromEnvironment() {
    const char* value = std::getenv(kEnvironment);
    if (!value || !*value) return AdFillMode::nofill;
    if (auto mode = ParseMode(value)) return *mode;
    engine::Log::Warning(std::string(kEnvironment) + ": \"" + value +
                         "\" is not fill, nofill or fail; the test adverts answer nofill");
    return AdFillMode::nofill;
}

void TestAdNetwork::Initialize(std::function<void()> done) {
    // A repeated call, during the wait or after it, is ignored together with its callback.
    if (initialized_ || initializeLeft_ >= 0) return;
    initializeDone_ = std::move(done);
    initializeLeft_ = kInitializeSeconds;
}

void TestAdNetwork::Load(AdFormat format) {
    Slot& slot = SlotOf(format);
    // A load already pending keeps its remaining time, so repeated calls cannot postpone the
    // answer.
    if (slot.loadLeft >= 0) return;
    slot.loaded = false;
    slot.loadLeft = kLoadSeconds;
}

bool TestAdNetwork::IsReady(AdFormat format) const {
    // A loaded full-screen advert is not ready while another one shows; the banner is not held
    // back by it.
    return initialized_ && SlotOf(format).loaded && !(format != AdFormat::banner && showing_);
}

void TestAdNetwork::Show(AdFormat format) {
    Slot& slot = SlotOf(format);
    if (format == AdFormat::banner) {
        if (slot.loaded) bannerVisible_ = true;
        return;
    }
    if (!slot.loaded || showing_ || mode_ == AdFillMode::fail) {
        // A refused show also uses up the loaded advert, so a new load is needed before the next
        // try.
        slot.loaded = false;
        if (listener_) listener_->OnAdShowFailed(format);
        if (loadsByItself_) Load(format);
        return;
    }
    slot.loaded = false;
    showing_ = format;
    shownSeconds_ = 0;
    rewardEarned_ = false;
}

void TestAdNetwork::DestroyBanner() {
    bannerVisible_ = false;
    SlotOf(AdFormat::banner) = Slot{};
}

void TestAdNetwork::FinishLoad(AdFormat format) {
    Slot& slot = SlotOf(format);
    // Cleared before the listener is called, so that a Load made from the callback starts a new
    // wait instead of being taken for a pending one.
    slot.loadLeft = -1;
    if (mode_ == AdFillMode::nofill) {
        if (listener_) listener_->OnAdFailedToLoad(format, "No fill");
        // A network with placements tries again by itself a little later.
        if (loadsByItself_) slot.loadLeft = 5.0;
        return;
    }
    slot.loaded = true;
    // A newly loaded banner shows itself.
    if (format == AdFormat::banner) bannerVisible_ = true;
    if (listener_) listener_->OnAdLoaded(format);
}

void TestAdNetwork::Tick(double seconds) {
    if (initializeLeft_ >= 0) {
        initializeLeft_ -= seconds;
        // Exactly zero still counts as waiting, since only a negative value means that nothing is
        // pending.
        if (initializeLeft_ < 0) {
            initialized_ = true;
            if (loadsByItself_) {
                Load(AdFormat::interstitial);
                Load(AdFormat::rewarded);
            }
            if (auto done = std::move(initializeDone_)) done();
        }
    }
    for (int i = 0; i < 3; ++i) {
        Slot& slot = slots_[i];
        if (slot.loadLeft < 0) continue;
        slot.loadLeft -= seconds;
        if (slot.loadLeft < 0) FinishLoad(static_cast<AdFormat>(i));
    }
    if (!showing_) return;
    shownSeconds_ += seconds;
    // rewardEarned_ makes the reward fire once per showing, although the clock runs on past 10
    // seconds until Close.
    if (*showing_ == AdFormat::rewarded && !rewardEarned_ && shownSeconds_ >= kRewardedSeconds) {
        rewardEarned_ = true;
        if (listener_) listener_->OnAdRewarded(AdFormat::rewarded);
    }
}

double TestAdNetwork::Countdown() const {
    return showing_ == AdFormat::rewarded ? kRewardedSeconds : kInterstitialSeconds;
}

int TestAdNetwork::SecondsLeft() const {
    if (!showing_) return 0;
    const double left = Countdown() - shownSeconds_;
    // Rounded up, so an interstitial shown for 3.2 of its 5 seconds reads 2, and 0 appears only
    // when the time is up.
    return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

bool TestAdNetwork::CanClose() const {
    if (!showing_) return false;
    // A rewarded advert may be left early (and pays nothing); an interstitial runs its countdown.
    return *showing_ == AdFormat::rewarded || shownSeconds_ >= kInterstitialSeconds;
}

void TestAdNetwork::Close() {
    if (!CanClose()) return;
    const AdFormat format = *showing_;
    const bool watched = shownSeconds_ >= Countdown();
    // Reset before OnAdClosed, so the listener already finds nothing showing and may show another
    // advert from there.
    showing_.reset();
    if (listener_) listener_->OnAdClosed(format, watched);
    if (loadsByItself_) Load(format);
}

void TestAdNetwork::TapBanner() {
    if (bannerVisible_ && listener_) listener_->OnAdOpened(AdFormat::banner);
}

}  // namespace platform
