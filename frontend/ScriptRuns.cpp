/*
 * Cuts a line into runs for the Arabic or the Latin face by walking it one codepoint at a time.
 * Neutral characters take the face of the run before them, and a glyph missing from the chosen
 * face moves to the other only if that one has it. The runs are views into the caller's line, so
 * its text must outlive them.
 */
#include "frontend/ScriptRuns.h"

namespace tilefall {

namespace {

bool Provides(TTF_Font* font, char32_t c) {
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

// The script of the first letter of the line; a line without letters counts as Latin.
bool StartsArabic(std::string_view line) {
    for (size_t i = 0; i < line.size();) {
        const char32_t c = ScriptRuns::NextCodepoint(line, i);
        if (!ScriptRuns::IsNeutral(c)) return ScriptRuns::IsArabic(c);
    }
    return false;
}

}  // namespace

char32_t ScriptRuns::NextCodepoint(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    const int extra = b >= 0xF8 ? -1 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead byte's payload: C3 A9 has one extra byte, so C3 & 1F = 3, then 3 <<
    // 6 | 29 = E9.
    char32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it is decoded afresh as the start of the next
        // sequence.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

bool ScriptRuns::IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool ScriptRuns::IsNeutral(char32_t c) {
    const bool asciiLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return (c < 0x80 && !asciiLetter) || (c >= 0x00A0 && c <= 0x00BF) || c == 0x00D7 || c == 0x00F7 ||
           (c >= 0x0300 && c <= 0x036F) || (c >= 0x2000 && c <= 0x206F);
}

const std::vector<TextRun>& ScriptRuns::Split(std::string_view line, TTF_Font* latin, TTF_Font* arabic) {
    runs_.clear();
    // Leading neutrals need a side before any letter is met, so it is taken from the line's first
    // letter.
    bool current = StartsArabic(line);
    for (size_t i = 0; i < line.size();) {
        const size_t begin = i;
        const char32_t c = NextCodepoint(line, i);
        bool use = IsNeutral(c) ? current : IsArabic(c);
        TTF_Font* preferred = use ? arabic : latin;
        TTF_Font* other = use ? latin : arabic;
        if (preferred && other && !Provides(preferred, c) && Provides(other, c)) use = !use;
        if (!runs_.empty() && runs_.back().arabic == use) {
            const std::string_view& last = runs_.back().text;
            // The pieces lie end to end in the line, so a run grows by lengthening its view;
            // nothing is copied.
            runs_.back().text = std::string_view(last.data(), last.size() + (i - begin));
        } else {
            runs_.push_back(TextRun{line.substr(begin, i - begin), use});
        }
        // Keeps the face really used, fallback included, so neutrals that follow stay in the same
        // run where its face has them.
        current = use;
    }
    return runs_;
}

}  // namespace tilefall
