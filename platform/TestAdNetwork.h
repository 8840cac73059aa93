#pragma once
// The desktop's advert network: no real adverts, but every state a real network goes through.
// It loads after a short wait and answers the way TILEFALL_ADS asks:
//   fill    every load succeeds and every advert shows;
//   nofill  every load fails with "no fill" (the default: the desktop game shows no adverts);
//   fail    loads succeed but no advert can be shown (show failed).
// The game draws what it shows (services/TestAdvertView): a banner strip at the bottom edge, an
// interstitial card with a countdown whose close button comes at its end, and a rewarded card
// that can be closed at any time but earns its reward only when its countdown has run out.
#include <optional>
#include <string>
#include <string_view>

#include "platform/AdNetwork.h"

namespace platform {

enum class AdFillMode { fill, nofill, fail };

class TestAdNetwork final : public AdNetwork {
  public:
    static constexpr double kInitializeSeconds = 0.5;
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kInterstitialSeconds = 5.0;
    static constexpr double kRewardedSeconds = 10.0;
    static constexpr const char* kEnvironment = "TILEFALL_ADS";

    // `loadsByItself`: the network keeps one advert of each full-screen format loaded without
    // being asked (as networks with placements do).
    TestAdNetwork(std::string name, AdFillMode mode, bool loadsByItself = false);

    // TILEFALL_ADS as a mode: nofill when unset; an unknown value logs a warning and gives nofill.
    static AdFillMode ModeFromEnvironment();
    static std::optional<AdFillMode> ParseMode(std::string_view text);
    static const char* ModeName(AdFillMode mode);

    AdFillMode mode() const { return mode_; }
    // A new mode applies to the loads that finish from now on.
    void SetMode(AdFillMode mode) { mode_ = mode; }

    const std::string& name() const override { return name_; }
    void Initialize(std::function<void()> done) override;
    bool IsInitialized() const override { return initialized_; }
    void SetListener(AdListener* listener) override { listener_ = listener; }
    void Load(AdFormat format) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format) override;
    void HideBanner() override { bannerVisible_ = false; }
    void DestroyBanner() override;
    void Tick(double seconds) override;

    // ---- what the drawn advert reads and the player's presses on it ----
    bool BannerVisible() const { return bannerVisible_; }
    // The full-screen advert showing now, if any.
    std::optional<AdFormat> Showing() const { return showing_; }
    // Whole seconds left on the showing advert's countdown (0 once it has run out).
    int SecondsLeft() const;
    // Whether the showing advert's close button is offered.
    bool CanClose() const;
    bool RewardEarned() const { return rewardEarned_; }
    // The close button: ends the showing advert.
    void Close();
    // A tap on the banner.
    void TapBanner();

  private:
    struct Slot {
        bool loaded = false;
        double loadLeft = -1;  // seconds until a pending load answers; negative: none pending
    };
    Slot& SlotOf(AdFormat format) { return slots_[static_cast<int>(format)]; }
    const Slot& SlotOf(AdFormat format) const { return slots_[static_cast<int>(format)]; }
    void FinishLoad(AdFormat format);
    double Countdown() const;

    std::string name_;
    AdFillMode mode_;
    bool loadsByItself_;
    AdListener* listener_ = nullptr;
    bool initialized_ = false;
    double initializeLeft_ = -1;
    std::function<void()> initializeDone_;
    Slot slots_[3];
    bool bannerVisible_ = false;
    std::optional<AdFormat> showing_;
    double shownSeconds_ = 0;
    bool rewardEarned_ = false;
};

}  // namespace platform
