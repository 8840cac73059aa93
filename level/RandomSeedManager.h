#pragma once
// Seeding of the board generator for a level: the level's seed term for a fresh board of the
// level in progress, the clock otherwise.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tilefall {

class LevelNumbers;
class RandomXor32;

class RandomSeedManager {
  public:
    static void setRandomSeed(int levelNumber, const LevelNumbers& numbers, RandomXor32& generator);
    static void setDefaultRandomState(RandomXor32& generator);

    // A seed text: decimal digits only (no sign, no spaces) within 32 bits unsigned.
    static std::optional<std::uint32_t> ParseSeed(std::string_view text);
};

}  // namespace tilefall
