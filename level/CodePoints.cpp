/*
 * Converts between UTF-8 bytes and code points by hand, with strict checks only on the way in.
 * Decode swaps what it cannot accept for kReplacement, while Append and Encode write the value
 * they are given unchecked.
 */
#include "level/CodePoints.h"

#include <cstdio>

namespace tilefall {

namespace {

// Length of the sequence a lead byte opens, or 0 for a byte that opens none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only open overlong forms, and bytes above 0xF4 only values past
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::u32string CodePoints::Decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int n = SequenceLength(lead);
        // A sequence cut off by the end of the text is refused before its bytes are read.
        if (n == 0 || i + static_cast<std::size_t>(n) > utf8.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For D8 A3, 0x7F >> 2 leaves 0x18; shifted
        // by 6 and joined with 0x23 it gives U+0623.
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + k]);
            if ((b & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (b & 0x3F);
        }
        // Two-byte forms need no test here, since SequenceLength refuses their overlong leads.
        const bool overlong = (n == 3 && c < 0x800) || (n == 4 && c < 0x10000);
        if (!ok || overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Moves on by one byte, not n, so a valid character straight after a broken lead is
            // still found.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

void CodePoints::Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string CodePoints::Encode(std::u32string_view letters) {
    std::string out;
    out.reserve(letters.size() * 2);
    for (char32_t c : letters) Append(out, c);
    return out;
}

std::string CodePoints::Name(char32_t letter) {
    // The longest result is "U+" with eight hex digits and the closing zero, 11 bytes in all.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(letter));
    return buffer;
}

}  // namespace tilefall
