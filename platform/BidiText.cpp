/*
 * Turns logical-order text into the order in which it is drawn, with FriBidi doing the Unicode
 * work. FixForDisplay cuts the text at newlines and FixLine appends each converted line to the
 * shared output. Within a line the steps build on each other: character types, embedding levels,
 * Arabic joining and shaping, then reordering.
 */
#include "platform/BidiText.h"

#include <fribidi.h>

#include <algorithm>
#include <array>
#include <vector>

namespace platform {

namespace {

constexpr FriBidiChar kLigatureFiller = 0xFEFF;

void FixLine(std::string_view line, std::string& out) {
    if (line.empty()) return;
    // A code point takes at least one byte in UTF-8, so the byte count is room enough for the
    // decoded line.
    std::vector<FriBidiChar> str(line.size() + 1);
    const FriBidiStrIndex len = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, line.data(), static_cast<FriBidiStrIndex>(line.size()), str.data());
    if (len <= 0) return;
    std::vector<FriBidiCharType> types(len);
    std::vector<FriBidiBracketType> brackets(len);
    std::vector<FriBidiLevel> levels(len);
    std::vector<FriBidiArabicProp> joining(len);
    fribidi_get_bidi_types(str.data(), len, types.data());
    fribidi_get_bracket_types(str.data(), len, types.data(), brackets.data());
    // The base direction is fixed, not taken from the first letter: with capitals as right-to-left
    // letters, "ab GHI" comes out as "IHG ab".
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &direction, levels.data()) ==
        0) {
        out.append(line);  // only on allocation failure inside the library
        return;
    }
    // Joining and shaping look at logical neighbours, so they must come before the reordering.
    fribidi_get_joining_types(str.data(), len, joining.data());
    fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), len, joining.data(),
                  str.data());
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), len, 0, direction, levels.data(),
                             str.data(), nullptr) == 0) {
        out.append(line);
        return;
    }
    // A lam-alef ligature leaves a filler where the alef was.
    const auto kept = std::remove(str.begin(), str.begin() + len, kLigatureFiller);
    const auto keptLen = static_cast<FriBidiStrIndex>(kept - str.begin());
    // A code point needs at most 4 bytes in UTF-8; the extra one is for the terminator.
    std::vector<char> utf8(static_cast<std::size_t>(keptLen) * 4 + 1);
    const FriBidiStrIndex bytes =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, str.data(), keptLen, utf8.data());
    out.append(utf8.data(), bytes);
}

}  // namespace

std::string BidiText::FixForDisplay(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        FixLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                out);
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

bool BidiText::IsRTLLanguageCode(std::string_view code) {
    static constexpr std::array<std::string_view, 9> kRTL = {"ar", "fa", "he", "ur", "ji",
                                                             "yi", "ps", "dv", "ug"};
    // Region and script are cut off, so "ar-EG" and "fa_IR" match; the comparison is
    // case-sensitive.
    const std::string_view primary = code.substr(0, code.find_first_of("-_"));
    return std::find(kRTL.begin(), kRTL.end(), primary) != kRTL.end();
}

}  // namespace platform
