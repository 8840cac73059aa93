#pragma once
// The seeded generator that shapes every stack board. The game world owns the one the game uses
// and hands it to the board and to the level loading that seeds it; nothing else may draw from
// it, so that the same seed always gives the same board.
#include <cstdint>

namespace tilefall {

class RandomXor32 {
  public:
    static constexpr std::uint32_t SEED_OFFSET = 0xD240364Au;

    // Seeded from the clock.
    RandomXor32();
    explicit RandomXor32(std::uint32_t state) : state_(state) {}

    // Advances the state and returns it.
    std::uint32_t Next();
    // |(Next() as signed) rem (aMax - aMin) + aMin|; aMin when the bounds are equal (a draw is
    // still consumed). Range(0, n) gives 0 .. n-1; Range(1, n) gives 0 .. n-1 as well.
    int Range(int aMin, int aMax);

    std::uint32_t getState() const { return state_; }
    void setState(std::uint32_t state) { state_ = state; }
    // Reseeds from the local clock and the high-resolution timer.
    void setRandomState();

    // One step of the generator.
    static std::uint32_t Step(std::uint32_t state);

  private:
    std::uint32_t state_;
};

}  // namespace tilefall
