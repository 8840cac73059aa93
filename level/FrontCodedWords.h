#pragma once
// A sorted list of distinct words kept front-coded, searched where it lies. The words go in
// blocks of kBlock: a block starts with a whole word (its length byte and bytes) and goes on with,
// for each word, the length of the start it shares with the word before, the length of the rest
// and the rest. A lookup binary-searches the blocks' first words and then walks one block.
//
// Bytes: "TFW1", the word count and the block count (32-bit little-endian), one 32-bit offset per
// block (from the first block's start), then the blocks.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tilefall {

class FrontCodedWords {
  public:
    static constexpr std::string_view kMagic = "TFW1";
    static constexpr std::size_t kBlock = 16;
    static constexpr std::size_t kMaxWordBytes = 255;

    // The bytes of the words, sorted and without repeats; words longer than kMaxWordBytes are
    // left out.
    static std::string Encode(const std::vector<std::string>& words);
    static bool LooksEncoded(std::string_view bytes) { return bytes.substr(0, kMagic.size()) == kMagic; }

    // Takes the bytes of a list after checking all of it; false (and empty) when they are not one.
    bool Assign(std::string bytes);
    bool Contains(std::string_view word) const;
    std::size_t size() const { return count_; }

  private:
    std::string_view FirstWordOf(std::uint32_t block) const;
    std::size_t BlockStart(std::uint32_t block) const;

    std::string bytes_;
    std::uint32_t count_ = 0;
    std::uint32_t blocks_ = 0;
    std::size_t data_ = 0;  // where the first block starts
};

}  // namespace tilefall
