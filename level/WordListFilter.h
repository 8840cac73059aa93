#pragma once
// Turns a language's dictionary into its words-pot list: the tile spelling of every entry that
// is a plain word of 2 to 8 tile letters of the language's alphabet, sorted, without repeats.
// Entries are one a line, plain ("word") or hunspell ("word/flags", "word<TAB>fields"). Left out:
// names and abbreviations (an entry with a capital), entries with an apostrophe or a space,
// and entries with a letter outside the alphabet after normalising (digits, hyphens, ...).
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/TileAlphabet.h"
#include "level/WordNormalizer.h"

namespace tilefall {

class WordListFilter {
  public:
    static constexpr std::size_t kMinLetters = 2;
    static constexpr std::size_t kMaxLetters = 8;

    struct Counts {
        std::size_t entries = 0;  // lines read
        std::size_t words = 0;    // distinct tile words kept
    };

    WordListFilter(WordNormalizer normalizer, TileAlphabet alphabet);

    // The tile word of one dictionary line, or nothing when the entry is left out.
    std::optional<std::string> Accept(std::string_view line) const;
    // Every kept entry of the stream as tile words, sorted by bytes and without repeats.
    std::vector<std::string> Build(std::istream& in, Counts* counts = nullptr) const;
    static void Write(const std::vector<std::string>& words, std::ostream& out);

  private:
    WordNormalizer normalizer_;
    TileAlphabet alphabet_;
};

}  // namespace tilefall
