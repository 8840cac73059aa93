/*
 * Turns a logical-order UTF-8 line into display order while protecting its tags. The line is
 * decoded to one element per code point, its tags are swapped for numbered placeholders, and it is
 * wrapped if asked. BidiText then reorders it, digits are converted if asked, the tags return and
 * the result is encoded again. The order matters: tags must be out of the text before wrapping,
 * reordering and digit conversion, and may come back only after all three.
 */
#include "platform/ZVI2LManager.h"

#include <algorithm>
#include <vector>

#include "platform/BidiText.h"

namespace platform {

namespace {

// The lead byte gives the sequence length, its remaining low bits start the code point and each
// further byte adds six bits. For the bytes D7 90 the length is 2, D7 & 1F is 17 and (17 << 6) |
// 10 gives U+05D0.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out += U'\uFFFD';  // not UTF-8: one replacement character per byte
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += cp;
        i += len;
    }
    return out;
}

// The reverse of Decode: the size of the code point picks one to four bytes. U+0667 needs two, C0
// | 19 and 80 | 27, which is D9 A7.
std::string Encode(std::u32string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

constexpr std::u32string_view kTagOpen = U"[({<";
constexpr std::u32string_view kTagClose = U"])}>";
// Must equal the length of what Placeholder builds: two "@", one code, two "@".
constexpr std::size_t kPlaceholderLength = 5;

std::u32string Placeholder(std::size_t index) {
    return std::u32string(U"@@") + static_cast<char32_t>(ZVI2LManager::kPlaceholderBase + index) + U"@@";
}

// Cuts every tag out of `text` into `tags`, leaving a placeholder in its place. A bracket pair
// around any character above code 255 is text of the language, not a tag.
void SetTagsAside(std::u32string& text, std::vector<std::u32string>& tags) {
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t open = text.find_first_of(kTagOpen, from);
        if (open == std::u32string::npos) return;
        // The nearest closing character of any kind ends the tag, so the two brackets need not be
        // of the same kind. An opening one with nothing closing it ends the scan.
        const std::size_t close = text.find_first_of(kTagClose, open + 1);
        if (close == std::u32string::npos) return;
        const bool wide = std::any_of(text.begin() + static_cast<std::ptrdiff_t>(open) + 1,
                                      text.begin() + static_cast<std::ptrdiff_t>(close),
                                      [](char32_t c) { return c > 255; });
        if (wide) {
            from = close + 1;
            continue;
        }
        tags.push_back(text.substr(open, close - open + 1));
        text.replace(open, close - open + 1, Placeholder(tags.size() - 1));
        // Continues behind the placeholder, whose length differs from that of the tag it replaced.
        from = open + kPlaceholderLength;
    }
}

// Puts the tags back, one placeholder at a time from the start. Reordering reversed the order of
// paired tags, so an even index takes the tag after it and an odd one the tag before it.
void RestoreTags(std::u32string& text, const std::vector<std::u32string>& tags) {
    for (std::size_t n = 0; n < tags.size(); ++n) {
        std::size_t at = std::u32string::npos;
        for (std::size_t i = 0; i + kPlaceholderLength <= text.size(); ++i) {
            if (text[i] == U'@' && text[i + 1] == U'@' && text[i + 2] >= ZVI2LManager::kPlaceholderBase &&
                text[i + 3] == U'@' && text[i + 4] == U'@') {
                at = i;
                break;
            }
        }
        if (at == std::u32string::npos) return;  // split by the wrapping: left as it is
        const std::size_t k = text[at + 2] - ZVI2LManager::kPlaceholderBase;
        // For "<b>x</b>" the tags are 0 and 1, and after reordering placeholder 1 stands first.
        // Its k of 1 picks tag 0, so "<b>" opens the text again. The upper limit serves an odd
        // number of tags: with three, k = 2 would ask for tag 3 and gets tag 2.
        const std::size_t pick = std::min(k % 2 == 0 ? k + 1 : k - 1, tags.size() - 1);
        text.replace(at, kPlaceholderLength, tags[pick]);
    }
}

// Breaks at the last white space seen once a line reaches the limit, and drops that space. With a
// limit of 5, "ab cd ef" breaks at index 5 into "ab cd" and "ef". A word longer than the limit is
// not split; its line runs on to the next white space. Existing newlines restart the count, and a
// placeholder counts as five characters whatever the length of its tag.
std::u32string Wrap(const std::u32string& text, std::size_t maxCharacters) {
    std::u32string out;
    std::size_t lineStart = 0, lastBreak = std::u32string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            out.append(text, lineStart, i - lineStart + 1);
            lineStart = i + 1;
            lastBreak = std::u32string::npos;
            continue;
        }
        if (c == U' ' || c == U'\t') lastBreak = i;
        if (i - lineStart >= maxCharacters && lastBreak != std::u32string::npos) {
            out.append(text, lineStart, lastBreak - lineStart);
            out += U'\n';
            lineStart = lastBreak + 1;
            lastBreak = std::u32string::npos;
        }
    }
    out.append(text, lineStart, std::u32string::npos);
    return out;
}

}  // namespace

// The code must match an entry exactly: "ar-EG" is found, "he-IL" is not.
bool ZVI2LManager::IsRTL(std::string_view code) {
    return std::find(LanguagesRTL.begin(), LanguagesRTL.end(), code) != LanguagesRTL.end();
}

std::string ZVI2LManager::FixRTL_IfNeeded(const std::string& text, bool isRight2Left, int maxCharacters,
                                          bool ignoreNumber) {
    return isRight2Left ? ApplyRTLfix(text, maxCharacters, ignoreNumber) : text;
}

std::string ZVI2LManager::ApplyRTLfix(const std::string& line) {
    // The 0 turns wrapping off, and true leaves Western digits as they are.
    return ApplyRTLfix(line, 0, true);
}

std::string ZVI2LManager::ApplyRTLfix(const std::string& line, int maxCharacters, bool ignoreNumbers) {
    // The code below reads text.front(), which needs at least one character.
    if (line.empty()) return line;
    std::u32string text = Decode(line);
    if (text.front() == U'!' || text.front() == U'.' || text.front() == U'?') {
        const char32_t mark = text.front();
        text.erase(0, 1);
        text += mark;
    }
    std::vector<std::u32string> tags;
    SetTagsAside(text, tags);
    // Drops the "\r" of each pair, so that only "\n" marks a line end when Wrap counts.
    for (std::size_t at = text.find(U"\r\n"); at != std::u32string::npos; at = text.find(U"\r\n", at))
        text.erase(at, 1);
    // The test for 1 or more comes first because a negative limit would turn into a huge value in
    // the cast.
    if (maxCharacters >= 1 && text.size() >= static_cast<std::size_t>(maxCharacters))
        text = Wrap(text, static_cast<std::size_t>(maxCharacters));
    std::u32string fixed = Decode(BidiText::FixForDisplay(Encode(text)));
    // Runs while the tags are still out, so the digits in "<size=20>" stay Western while a 7 in
    // the text becomes U+0667.
    if (!ignoreNumbers)
        for (char32_t& c : fixed)
            if (c >= U'0' && c <= U'9') c = U'\u0660' + (c - U'0');
    RestoreTags(fixed, tags);
    return Encode(fixed);
}

}  // namespace platform
