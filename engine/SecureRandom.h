#pragma once
// Cryptographic random bytes from the operating system (getrandom). Tests can replace the source
// with a fixed byte sequence that repeats.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class SecureRandom {
  public:
    static void Fill(std::span<std::uint8_t> out);
    static std::uint8_t NextByte();
    // From now on bytes come from `bytes`, cyclically (an empty sequence gives zeros).
    static void UseSequence(std::vector<std::uint8_t> bytes);
    // Back to the operating system's source.
    static void UseSystem();
};

}  // namespace engine
