#pragma once
// A tutorial text from its term with the placeholder "&&" replaced by the word to find. The
// term is display-fixed first (right-to-left languages), then the display word goes in, so a
// word that is already display-ready is not reordered twice. A long right-to-left text is broken
// into two lines in reading order before it is fixed: wrapping a fixed line would put its lines
// in the wrong order.
#include <string>

namespace tilefall {

class TutorialText {
  public:
    static constexpr const char* kPlaceholder = "&&";
    // Letters above which a right-to-left text gets two lines.
    static constexpr std::size_t kLineLetters = 26;

    static std::string WithWord(const std::string& term, const std::string& displayWord);
    // A right-to-left term's text for a card, display-fixed, in two lines when it is long.
    static std::string Fixed(const std::string& term);

  private:
    static std::string BreakNearMiddle(const std::string& text);
};

}  // namespace tilefall
