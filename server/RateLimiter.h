#pragma once
// Requests per minute for each key (an account, a client address): a bucket of `perMinute`
// requests that refills evenly. 0 means no limit. Safe to call from the server's threads.
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tilefall::server {

class RateLimiter {
  public:
    explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}
    // True when the key may make one more request now (and counts it).
    bool Allow(const std::string& key);

  private:
    struct Bucket {
        double tokens;
        std::chrono::steady_clock::time_point at;
    };
    void Prune(std::chrono::steady_clock::time_point now);

    int perMinute_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace tilefall::server
