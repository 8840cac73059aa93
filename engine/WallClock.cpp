/*
 * Keeps the process-wide clock in a function-local static made on first use; a null Set installs a
 * new system clock.
 */
#include "engine/WallClock.h"

namespace engine {

namespace {
std::shared_ptr<WallClock>& Slot() {
    static std::shared_ptr<WallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}
}  // namespace

WallClock& WallClock::Current() {
    return *Slot();
}

void WallClock::Set(std::shared_ptr<WallClock> clock) {
    Slot() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

}  // namespace engine
