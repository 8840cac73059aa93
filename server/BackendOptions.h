#pragma once
// What a BackendServer is started with; the command line of tilefall-server fills it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tilefall::server {

struct BackendOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: a free port, answered by Start()
    int threads = 16;
    std::int64_t inviteReward = 100;    // the new player's reward for a redeemed code
    std::int64_t referrerReward = 100;  // credited to the referrer's "CN"
    int accountRequestsPerMinute = 120;
    int addressRequestsPerMinute = 600;
    std::size_t maxBodyBytes = 16 * 1024;
    std::int64_t ticketLifetimeSeconds = 24 * 60 * 60;
    // Seconds since the epoch; tests may move it.
    std::function<std::int64_t()> clock;
};

}  // namespace tilefall::server
