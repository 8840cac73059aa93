#include "core/RandomXor32.h"

#include <chrono>

namespace tilefall {

namespace {
std::uint32_t& State() {
    static std::uint32_t state = RandomXor32::SEED_OFFSET;
    return state;
}
}  // namespace

std::uint32_t RandomXor32::Next() {
    std::uint32_t s = State();
    s ^= s >> 13;
    s ^= s << 17;
    s ^= s >> 5;
    s *= 0x7B3149B7u;
    if (s == 0) s = SEED_OFFSET;
    State() = s;
    return s;
}

std::uint32_t RandomXor32::getState() {
    return State();
}
void RandomXor32::setState(std::uint32_t state) {
    State() = state;
}

void RandomXor32::setRandomState() {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count() / 100);
    State() = SEED_OFFSET ^ static_cast<std::uint32_t>(ticks);
    Next();
    const auto timer =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    State() ^= static_cast<std::uint32_t>(timer << 7);
    Next();
    State() ^= static_cast<std::uint32_t>(timer << 11);
    if (State() == 0) State() = SEED_OFFSET;
}

}  // namespace tilefall
