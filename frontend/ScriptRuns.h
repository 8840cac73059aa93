#pragma once
// Splits one line of display-ordered UTF-8 text into runs drawn with one font each: Arabic-script
// letters take the Arabic face, other letters the Latin face. Spaces, digits, punctuation and
// combining marks join the run they stand in (or the run that follows, at the start of a line),
// unless that run's face lacks the glyph and the other face has it.
#include <SDL_ttf.h>

#include <string_view>
#include <vector>

namespace tilefall {

struct TextRun {
    std::string_view text;
    bool arabic = false;
};

class ScriptRuns {
  public:
    // The runs of `line`, valid until the next call. Without faces no glyph is checked.
    const std::vector<TextRun>& Split(std::string_view line, TTF_Font* latin, TTF_Font* arabic);

    static bool IsArabic(char32_t c);
    static bool IsNeutral(char32_t c);
    // Decodes one UTF-8 sequence at i (advancing i); invalid bytes read as U+FFFD.
    static char32_t NextCodepoint(std::string_view s, size_t& i);

  private:
    std::vector<TextRun> runs_;
};

}  // namespace tilefall
