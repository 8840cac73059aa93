#pragma once
// What the game asks of the device and operating system. The process-wide instance starts as a
// HeadlessAppServices (records requests, opens nothing); the front end installs its own, and
// tests install a configured headless one.
#include <memory>
#include <string>

#include "engine/Rect.h"

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// Values of sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class AppServices {
  public:
    virtual ~AppServices() = default;

    virtual void OpenURL(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual std::string deviceUniqueIdentifier() const = 0;
    virtual std::string deviceModel() const = 0;
    virtual std::string operatingSystem() const = 0;
    virtual NetworkReachability internetReachability() const = 0;
    virtual int targetFrameRate() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual int sleepTimeout() const = 0;
    virtual void SetSleepTimeout(int timeout) = 0;
    // The part of the screen clear of notches and rounded corners, in fractions of the screen
    // (origin lower-left): {0, 0, 1, 1} when the whole screen is safe.
    virtual Rect safeArea() const = 0;
    // Puts a text on the system clipboard (the desktop's share sheet).
    virtual void SetClipboardText(const std::string& text) = 0;
    // The back key (Escape on desktop) went down this frame; read from the engine's input.
    bool BackKeyDown() const;

    static AppServices& Current();
    static void Set(std::shared_ptr<AppServices> services);
};

}  // namespace engine
