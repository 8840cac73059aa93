#include "core/GenericTools.h"

#include <limits>

#include "engine/SecureRandom.h"

namespace tilefall {

namespace {

std::function<std::uint8_t()>& ByteSource() {
    static std::function<std::uint8_t()> source;
    return source;
}

std::uint8_t NextByte() {
    const auto& source = ByteSource();
    return source ? source() : engine::SecureRandom::NextByte();
}

}  // namespace

void GenericTools::SetByteSource(std::function<std::uint8_t()> source) {
    ByteSource() = std::move(source);
}

std::size_t GenericTools::UniformBelow(std::size_t n) {
    if (n <= 255) {
        const std::size_t limit = n * (255 / n);
        std::size_t b;
        do {
            b = NextByte();
        } while (b >= limit);
        return b % n;
    }
    const std::uint64_t max = std::numeric_limits<std::uint32_t>::max();
    const std::uint64_t limit = n * (max / n);
    std::uint64_t b;
    do {
        b = 0;
        for (int i = 0; i < 4; i++) b = (b << 8) | NextByte();
    } while (b >= limit);
    return static_cast<std::size_t>(b % n);
}

}  // namespace tilefall
