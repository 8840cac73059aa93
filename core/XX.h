#pragma once
// Shared draws on top of a board generator.
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "core/RandomXor32.h"

namespace tilefall {

class XX {
  public:
    // cells[Range(1, count)]: an index in 0 .. count-1 (see RandomXor32::Range). Exactly one draw.
    // A single cell would index one past the end; it returns that cell instead (same draw).
    template <class T>
    static T& random(RandomXor32& generator, std::vector<T>& cells) {
        return cells[randomIndex(generator, cells.size())];
    }
    template <class T>
    static const T& random(RandomXor32& generator, const std::vector<T>& cells) {
        return cells[randomIndex(generator, cells.size())];
    }

    // The index `random` picks from a list of `count` elements. Throws on an empty list.
    static std::size_t randomIndex(RandomXor32& generator, std::size_t count) {
        if (count == 0) throw std::invalid_argument("XX.random: empty list");
        const int i = generator.Range(1, static_cast<int>(count));
        return static_cast<std::size_t>(i) < count ? static_cast<std::size_t>(i) : count - 1;
    }
};

}  // namespace tilefall
