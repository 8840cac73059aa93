/*
 * Cuts UTF-8 text into code points and encodes a single 16-bit unit as UTF-8. Split and Count both
 * step through the text with SequenceLength, so the count equals the number of pieces Split
 * returns.
 */
#include "board/Utf8Letters.h"

namespace tilefall {

namespace {
// Bytes of the code point starting at text[i]; 1 for a byte that does not start a valid sequence.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    if (lead >= 0xF0 && lead < 0xF8) {
        n = 4;
    } else if (lead >= 0xE0) {
        // Leads of 0xF8 and above also land here and stand alone. A stray continuation byte enters
        // no branch and keeps n at 1.
        n = lead < 0xF0 ? 3 : 1;
    } else if (lead >= 0xC0) {
        n = 2;
    }
    // A sequence cut off by the end of the text counts as one byte, which also keeps the loop
    // below inside the text.
    if (i + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    }
    return n;
}
}  // namespace

std::vector<std::string> Utf8Letters::Split(std::string_view text) {
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = SequenceLength(text, i);
        letters.emplace_back(text.substr(i, n));
        i += n;
    }
    return letters;
}

int Utf8Letters::Count(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); i += SequenceLength(text, i)) ++count;
    return count;
}

std::string Utf8Letters::FromChar16(char16_t letter) {
    const auto c = static_cast<unsigned>(letter);
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9, for example, becomes 0xC3 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace tilefall
