/*
 * Filters dictionary lines into a list of tile words. Accept() cuts a line down to its entry,
 * decodes it, refuses it on its raw spelling, and only then normalises and measures it. Build()
 * runs that over a stream and sorts the result, and Write() puts it out one word a line.
 */
#include "level/WordListFilter.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "level/CodePoints.h"

namespace tilefall {

namespace {

bool IsApostrophe(char32_t c) {
    return c == U'\'' || c == U'\u2019' || c == U'\u02BC' || c == U'`';
}

// The word of a dictionary line: up to the hunspell flags or fields.
std::string_view EntryWord(std::string_view line) {
    const std::size_t end = line.find_first_of("/\t\r");
    return line.substr(0, end);
}

}  // namespace

WordListFilter::WordListFilter(WordNormalizer normalizer, TileAlphabet alphabet)
    : normalizer_(normalizer), alphabet_(std::move(alphabet)) {}

std::optional<std::string> WordListFilter::Accept(std::string_view line) const {
    const std::string_view entry = EntryWord(line);
    if (entry.empty()) return std::nullopt;
    const std::u32string raw = CodePoints::Decode(entry);
    // Tested before normalising, because Letters() drops spaces and raises small letters in the
    // cased languages, after which a space or a capital could no longer be told.
    if (std::any_of(raw.begin(), raw.end(),
                    [](char32_t c) { return c == U' ' || IsApostrophe(c) || WordNormalizer::IsCapital(c); }))
        return std::nullopt;
    const std::u32string tiles = normalizer_.Letters(raw);
    // The length is that of the tiles, not of the entry: an Arabic lam-alef form counts as two.
    if (tiles.size() < kMinLetters || tiles.size() > kMaxLetters) return std::nullopt;
    if (alphabet_.FirstForeign(tiles)) return std::nullopt;
    return CodePoints::Encode(tiles);
}

std::vector<std::string> WordListFilter::Build(std::istream& in, Counts* counts) const {
    std::vector<std::string> words;
    std::size_t entries = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++entries;
        if (auto word = Accept(line)) words.push_back(std::move(*word));
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    if (counts) *counts = {entries, words.size()};
    return words;
}

void WordListFilter::Write(const std::vector<std::string>& words, std::ostream& out) {
    for (const std::string& word : words) out << word << '\n';
}

}  // namespace tilefall
