/*
 * Keeps a token bucket for each key and refills it from the time passed whenever the key asks
 * again, so no timer is needed. One mutex covers lookup, refill and pruning.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace tilefall::server {

namespace {
// Beyond this many keys the full buckets (idle for a minute or more) are dropped.
constexpr std::size_t kMaxKeys = 100000;
}  // namespace

bool RateLimiter::Allow(const std::string& key) {
    if (perMinute_ <= 0) return true;
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(mutex_);
    if (buckets_.size() >= kMaxKeys) Prune(now);
    auto [found, fresh] = buckets_.try_emplace(key, Bucket{static_cast<double>(perMinute_), now});
    Bucket& bucket = found->second;
    if (!fresh) {
        double minutes = std::chrono::duration<double>(now - bucket.at).count() / 60.0;
        // At 60 per minute, half a second adds 0.5 tokens. A refused request keeps that fraction,
        // so slow refills still add up.
        bucket.tokens = std::min<double>(perMinute_, bucket.tokens + minutes * perMinute_);
        bucket.at = now;
    }
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

// After a minute even an empty bucket would be full, so forgetting it changes nothing for its key.
void RateLimiter::Prune(std::chrono::steady_clock::time_point now) {
    std::erase_if(buckets_,
                  [&](const auto& entry) { return now - entry.second.at >= std::chrono::minutes(1); });
}

}  // namespace tilefall::server
