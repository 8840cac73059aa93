#pragma once
// The real game launched headless with its backend client pointed at a server of the test: the
// frames run on the simulated clock, and the network's answers are waited for in real time
// (they come from the server's thread).
#include <chrono>
#include <functional>
#include <thread>

#include "app/GameSession.h"
#include "app/GameWorld.h"
#include "economy/CoinInfo.h"
#include "engine/Preferences.h"
#include "platform/BackendSettings.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {

class CloudFixture : public GameLaunchFixture {
  protected:
    static platform::BackendSettings Settings(const std::string& address) {
        platform::BackendSettings settings;
        settings.address = address;
        settings.timeoutSeconds = 1;
        settings.attempts = 2;
        settings.backoffSeconds = 0.01;
        settings.quitGraceSeconds = 0.5;
        return settings;
    }

    // Prepares the session, points its backend at `address`, stores what `before` sets, launches.
    void LaunchWith(const std::string& address, const std::function<void()>& before = {}) {
        std::string error;
        ASSERT_TRUE(PrepareSession(session, "English", error)) << error;
        setenv("TILEFALL_DEVICE_ID", "test-device-0001", 1);
        session.UseBackend(Settings(address));
        unsetenv("TILEFALL_DEVICE_ID");
        if (before) before();
        session.Launch(engine);
    }

    // Frames until `done`, for at most `seconds` of real time (the server answers from its thread).
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine.Step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The main menu has shown and the backend's calls of the start have been answered.
    void ToMainMenu() {
        ASSERT_TRUE(WaitForMenu(MenuEnum::main));
        Run(0.6);
        ASSERT_TRUE(RunUntil([&] { return world().backend->Outstanding() == 0; }));
        Run(0.1);
    }

    static engine::Preferences& Prefs() { return engine::Preferences::Current(); }
    static int Coins() { return Prefs().GetInt(CoinInfo::kCoinKey, CoinInfo::kDefaultCoins); }
};

}  // namespace tilefall::test
