#include "core/RandomXor32.h"

#include <chrono>
#include <ctime>

namespace tilefall {

namespace {

// Local wall-clock time in 100 ns ticks since 0001-01-01.
std::uint64_t LocalTicks() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    constexpr std::int64_t kEpochTicks = 621355968000000000LL;  // 0001-01-01 to 1970-01-01
    return static_cast<std::uint64_t>(sinceEpoch + kEpochTicks +
                                      static_cast<std::int64_t>(local.tm_gmtoff) * 10000000LL);
}

std::uint64_t TimerCount() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::uint32_t ClockSeed() {
    std::uint32_t s = RandomXor32::SEED_OFFSET ^ static_cast<std::uint32_t>(LocalTicks());
    s = RandomXor32::Step(s);
    s ^= static_cast<std::uint32_t>(TimerCount() << 7);
    s = RandomXor32::Step(s);
    s ^= static_cast<std::uint32_t>(TimerCount() << 11);
    return s == 0 ? RandomXor32::SEED_OFFSET : s;
}

}  // namespace

RandomXor32::RandomXor32() : state_(ClockSeed()) {}

std::uint32_t RandomXor32::Step(std::uint32_t s) {
    s ^= s >> 13;
    s ^= s << 17;
    s ^= s >> 5;
    s *= 0x7B3149B7u;
    return s == 0 ? SEED_OFFSET : s;
}

std::uint32_t RandomXor32::Next() {
    state_ = Step(state_);
    return state_;
}

int RandomXor32::Range(int aMin, int aMax) {
    // Wrapping 32-bit arithmetic, as the board's recorded draws expect.
    const auto d =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(aMax) - static_cast<std::uint32_t>(aMin));
    if (d == 0) {
        Next();
        return aMin;
    }
    const auto r = static_cast<std::int32_t>(Next());
    // INT_MIN rem -1 overflows in C++; its true remainder is 0.
    const std::int32_t q = d == -1 ? 0 : r % d;
    const auto sum =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(q) + static_cast<std::uint32_t>(aMin));
    // |INT_MIN| wraps back to INT_MIN, like the 32-bit absolute value of the original arithmetic.
    return sum < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(sum)) : sum;
}

void RandomXor32::setRandomState() {
    state_ = ClockSeed();
}

}  // namespace tilefall
