#pragma once
// Stand-in for the board's seeded generator until the real one is merged; only the static state
// operations that level seeding uses.
#include <cstdint>

namespace tilefall {

class RandomXor32 {
  public:
    static constexpr std::uint32_t SEED_OFFSET = 0xD240364Au;

    static std::uint32_t Next();
    static std::uint32_t getState();
    static void setState(std::uint32_t state);
    static void setRandomState();
};

}  // namespace tilefall
