/*
 * Reads the steady clock as fractional seconds.
 */
#include "engine/SystemClock.h"

#include <chrono>

namespace engine {

double SystemClock::Now() const {
    using namespace std::chrono;
    // The epoch is unspecified, so only differences carry meaning.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
