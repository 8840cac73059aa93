/*
 * Keeps the service state in public fields: the inline setters store what they are given and the
 * getters return it, so a test can prepare an answer or inspect a request through the same field.
 * Quit only raises a flag and returns, so the calling code goes on running.
 */
#pragma once
// Application services without a device: remembers what was asked (opened links, quit) and
// reports configurable device facts. Used by tests and headless tools.
#include <string>
#include <vector>

#include "engine/AppServices.h"

namespace engine {

class HeadlessAppServices final : public AppServices {
  public:
    void OpenURL(const std::string& url) override;
    void Quit() override { quitRequested = true; }
    std::string deviceUniqueIdentifier() const override { return deviceId; }
    std::string deviceModel() const override { return model; }
    std::string operatingSystem() const override { return os; }
    NetworkReachability internetReachability() const override { return reachability; }
    int targetFrameRate() const override { return frameRate; }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    int sleepTimeout() const override { return sleep; }
    void SetSleepTimeout(int timeout) override { sleep = timeout; }
    Rect safeArea() const override { return safe; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }

    std::vector<std::string> openedUrls;
    std::string clipboard;
    // Stays true once Quit was called; no method here lowers it again.
    bool quitRequested = false;
    std::string deviceId = "headless-device";
    std::string model = "Headless";
    std::string os = "Headless";
    // Starts offline, so code that checks for a network takes its offline path until a test
    // changes this.
    NetworkReachability reachability = NetworkReachability::NotReachable;
    // Holds the last value set, without a range check; -1 is reported until then.
    int frameRate = -1;
    int sleep = SleepTimeout::SystemSetting;
    Rect safe{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine
