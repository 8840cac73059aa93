#pragma once
// An advert network as the game sees it: banners, interstitials and rewarded adverts that are
// loaded, shown and closed, with what the network tells back through one listener. The game's
// adapters (services/AdCall_AdMob, AdCall_VessaAd) keep the slot states; a network only answers.
#include <functional>
#include <string>

namespace platform {

enum class AdFormat { banner = 0, interstitial = 1, rewarded = 2 };

const char* AdFormatName(AdFormat format);

// What a network tells about its adverts. Calls arrive on the game's thread, from the network's
// own frame (AdNetwork::Tick) or from a press on its advert.
class AdListener {
  public:
    virtual ~AdListener() = default;
    virtual void OnAdLoaded(AdFormat) {}
    virtual void OnAdFailedToLoad(AdFormat, const std::string& /*message*/) {}
    virtual void OnAdShowFailed(AdFormat) {}
    // The banner was tapped.
    virtual void OnAdOpened(AdFormat) {}
    // A rewarded advert was watched to its end: its reward is earned.
    virtual void OnAdRewarded(AdFormat) {}
    // A full-screen advert was closed; `watchedToEnd` whether it ran to its end first.
    virtual void OnAdClosed(AdFormat, bool /*watchedToEnd*/) {}
};

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;
    virtual const std::string& name() const = 0;
    // Whether this platform has the network at all.
    virtual bool Supported() const { return true; }
    // Starts the network; `done` runs once it is ready for loads.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetListener(AdListener* listener) = 0;
    // Asks for one advert of the format; the listener hears loaded or failed.
    virtual void Load(AdFormat format) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    // Shows the loaded advert of the format (a banner stays up until hidden); the listener hears
    // show failed when there is none or it cannot be shown.
    virtual void Show(AdFormat format) = 0;
    virtual void HideBanner() = 0;
    // Drops the banner (the adapter is going away).
    virtual void DestroyBanner() = 0;
    // The network's own timers, on the game's clock.
    virtual void Tick(double seconds) = 0;
};

}  // namespace platform
