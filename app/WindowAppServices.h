#pragma once
// The device services of the windowed game: quitting closes the window (an SDL quit event), links
// open in the system browser, and the other values are those of a desktop.
#include "engine/AppServices.h"

namespace tilefall {

class WindowAppServices final : public engine::AppServices {
  public:
    void OpenURL(const std::string& url) override;
    void Quit() override;
    std::string deviceUniqueIdentifier() const override { return "desktop"; }
    std::string deviceModel() const override { return "Desktop"; }
    std::string operatingSystem() const override { return "Linux"; }
    engine::NetworkReachability internetReachability() const override {
        return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    int targetFrameRate() const override { return frameRate_; }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
    int sleepTimeout() const override { return sleep_; }
    void SetSleepTimeout(int timeout) override;
    // A desktop window has no notch.
    engine::Rect safeArea() const override { return {0.f, 0.f, 1.f, 1.f}; }
    void SetClipboardText(const std::string& text) override;

  private:
    int frameRate_ = 60;
    int sleep_ = engine::SleepTimeout::SystemSetting;
};

}  // namespace tilefall
