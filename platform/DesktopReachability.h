#pragma once
// Reachability on a desktop: the internet counts as reachable while a configured host name
// resolves. The look-up runs on a worker thread, at most once per refresh period, and its last
// answer is kept; asking never waits for it (until the first answer arrives the device counts as
// online). TILEFALL_OFFLINE=1 forces offline, TILEFALL_ONLINE=1 online, without any look-up.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "platform/Reachability.h"

namespace platform {

class DesktopReachability : public Reachability {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr const char* kDefaultHost = "example.com";

    DesktopReachability(std::string host, Clock::duration refresh);
    // The host from TILEFALL_REACHABILITY_HOST (kDefaultHost without), refreshed every 30 s.
    static std::shared_ptr<DesktopReachability> FromEnvironment();

    bool Online() override;

    const std::string& host() const { return host_; }

  private:
    // What the worker shares with this object: nothing else crosses threads, so a look-up still
    // running when the game quits is simply dropped.
    struct Shared {
        std::atomic<bool> online{true};
        std::atomic<bool> running{false};
    };
    void StartLookUp();

    std::string host_;
    Clock::duration refresh_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    Clock::time_point lastStart_{};
    bool started_ = false;
    bool lastAnswer_ = true;
    int forced_ = -1;  // -1: ask the network, 0: offline, 1: online
};

}  // namespace platform
