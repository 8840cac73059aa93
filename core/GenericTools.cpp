#include "core/GenericTools.h"

#include <limits>

#include "engine/SecureRandom.h"

namespace tilefall {

// Draws that would favour low results are repeated: for n = 100 the limit is 200, so bytes 200 to
// 255 are redrawn. Above 255, four bytes form the number. n must lie between 1 and 4294967295.
std::size_t GenericTools::UniformBelow(std::size_t n) {
    if (n <= 255) {
        const std::size_t limit = n * (255 / n);
        std::size_t b;
        do {
            b = engine::SecureRandom::NextByte();
        } while (b >= limit);
        return b % n;
    }
    const std::uint64_t max = std::numeric_limits<std::uint32_t>::max();
    const std::uint64_t limit = n * (max / n);
    std::uint64_t b;
    do {
        b = 0;
        for (int i = 0; i < 4; i++) b = (b << 8) | engine::SecureRandom::NextByte();
    } while (b >= limit);
    return static_cast<std::size_t>(b % n);
}

}  // namespace tilefall
