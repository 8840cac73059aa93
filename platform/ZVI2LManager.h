#pragma once
// Right-to-left text that the game composes itself (texts with numbers and rich-text tags put
// together in code): turns a logical-order line of a right-to-left language into display order,
// keeping tags such as "<b>" or "[coin]" as they are. Stateless; every call stands alone.
#include <array>
#include <string>
#include <string_view>

namespace platform {

class ZVI2LManager {
  public:
    // The language codes written right to left.
    static constexpr std::array<std::string_view, 21> LanguagesRTL = {
        "fa",    "ar-DZ", "ar",    "ar-BH", "ar-EG", "ar-IQ", "ar-JO", "ar-KW", "ar-LB", "ar-LY", "ar-MA",
        "ar-OM", "ar-QA", "ar-SA", "ar-SY", "ar-TN", "ar-AE", "ar-YE", "he",    "ur",    "ji"};
    // A tag's place while the line is reordered: "@@", this code + the tag's index, "@@".
    static constexpr char32_t kPlaceholderBase = 40000;

    static bool IsRTL(std::string_view code);
    // The display-ordered text when `isRight2Left`, else `text` unchanged.
    static std::string FixRTL_IfNeeded(const std::string& text, bool isRight2Left, int maxCharacters,
                                       bool ignoreNumber);
    // ApplyRTLfix(line, 0, true).
    static std::string ApplyRTLfix(const std::string& line);
    // A leading "!", "." or "?" moves to the line's end; tags are set aside while the line is
    // shaped and reordered (wrapped at white space into lines of about `maxCharacters` when that
    // is 1 or more), then put back; unless `ignoreNumbers`, Western digits become Eastern
    // Arabic-Indic ones.
    static std::string ApplyRTLfix(const std::string& line, int maxCharacters, bool ignoreNumbers);
};

}  // namespace platform
