/*
 * Converts board words between UTF-8 bytes and 16-bit letters. Decode and Count both walk the text
 * through next(), so Count equals the length of Decode's result for the same text. Encode goes the
 * other way, appending one letter at a time.
 */
#include "board/BoardLetters.h"

namespace tilefall {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one letter at text[i], advancing i.
char32_t next(std::string_view text, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return kReplacement;
    }
    // i + extra is the index of the letter's last byte, so a letter cut off by the end of the text
    // is caught before its bytes are read.
    if (i + extra >= text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Skips the lead byte alone, so the bytes after it are read again as possible letter
            // starts.
            ++i;
            return kReplacement;
        }
        // Each following byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return cp;
}
}  // namespace

std::u16string BoardLetters::Decode(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = next(text, i);
        // Surrogate values are replaced too, so each output unit is a whole letter.
        out.push_back(cp > 0xFFFF || (cp >= 0xD800 && cp <= 0xDFFF) ? static_cast<char16_t>(kReplacement)
                                                                    : static_cast<char16_t>(cp));
    }
    return out;
}

std::size_t BoardLetters::Count(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) next(text, i);
    return n;
}

void BoardLetters::Append(std::string& out, char16_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string BoardLetters::Encode(std::u16string_view letters) {
    std::string out;
    out.reserve(letters.size());
    for (char16_t c : letters) Append(out, c);
    return out;
}

}  // namespace tilefall
