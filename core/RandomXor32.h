#pragma once
// The process-wide seeded generator that shapes every stack board. Nothing else may draw from it,
// so that the same seed always gives the same board.
#include <cstdint>

namespace tilefall {

class RandomXor32 {
  public:
    static constexpr std::uint32_t SEED_OFFSET = 0xD240364Au;

    // Advances the state and returns it.
    static std::uint32_t Next();
    // |(Next() as signed) rem (aMax - aMin) + aMin|; aMin when the bounds are equal (a draw is
    // still consumed). Range(0, n) gives 0 .. n-1; Range(1, n) gives 0 .. n-1 as well.
    static int Range(int aMin, int aMax);

    static std::uint32_t getState();
    static void setState(std::uint32_t state);
    // Reseeds from the local clock and the high-resolution timer.
    static void setRandomState();

    // One step of the generator, without touching the shared state.
    static std::uint32_t Step(std::uint32_t state);

  private:
    static std::uint32_t& State();
};

}  // namespace tilefall
