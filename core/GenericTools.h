#pragma once
// Small list and dictionary operations shared by the board and the letter animations.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tilefall {

class GenericTools {
  public:
    // The `letter` of every element joined in order. Elements may be objects, pointers or handles.
    template <class Range>
    static std::string CharListToString(const Range& cells) {
        std::string text;
        for (const auto& cell : cells) {
            if constexpr (requires { cell->letter; }) {
                text += cell->letter;
            } else {
                text += cell.letter;
            }
        }
        return text;
    }

    // Sets the value when the key exists, adds the entry otherwise.
    template <class Map, class Key, class Value>
    static void AddOrUpdate(Map& dictionary, const Key& key, Value&& value) {
        dictionary.insert_or_assign(key, std::forward<Value>(value));
    }

    // Fisher-Yates shuffle in place, drawing from the engine's cryptographic byte source.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::size_t n = list.size();
        while (n > 1) {
            const std::size_t k = UniformBelow(n);
            n--;
            std::swap(list[k], list[n]);
        }
    }

    // A uniform index in 0 .. n-1 (n >= 2): bytes b are drawn until b < n * floor(255 / n), then
    // b mod n. Beyond 255 elements a byte cannot cover the range, so four bytes are combined
    // under the same rejection rule.
    static std::size_t UniformBelow(std::size_t n);
};

}  // namespace tilefall
