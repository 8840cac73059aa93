/*
 * Turns a localization term into card text. WithWord takes the display text from Fixed, which
 * sends right-to-left text through BreakNearMiddle first, and then fills in the word;
 * left-to-right text skips both the break and the fixing.
 */
#include "play/TutorialText.h"

#include "level/CodePoints.h"
#include "level/I2Helper.h"

namespace tilefall {

std::string TutorialText::BreakNearMiddle(const std::string& text) {
    const std::u32string letters = CodePoints::Decode(text);
    if (letters.size() <= kLineLetters) return text;
    const std::size_t middle = letters.size() / 2;
    std::size_t best = std::u32string::npos;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i] != U' ') continue;
        const auto distance = [&](std::size_t at) { return at > middle ? at - middle : middle - at; };
        // The strict comparison keeps the earlier of two equally near spaces: with 30 letters the
        // middle is 15, and spaces at 12 and 18 break at 12.
        if (best == std::u32string::npos || distance(i) < distance(best)) best = i;
    }
    // Text without a space stays on one line, however long.
    if (best == std::u32string::npos) return text;
    return CodePoints::Encode(letters.substr(0, best)) + "\n" + CodePoints::Encode(letters.substr(best + 1));
}

std::string TutorialText::Fixed(const std::string& term) {
    if (!I2Helper::IsRTL()) return I2Helper::FromTerm(term, false);
    // Each line is fixed on its own, so the lines keep their reading order.
    return I2Helper::Localize(BreakNearMiddle(I2Helper::FromTerm(term, true)));
}

std::string TutorialText::WithWord(const std::string& term, const std::string& displayWord) {
    std::string text = Fixed(term);
    const std::string placeholder = kPlaceholder;
    // The search resumes behind the inserted word, so a word that itself contains the placeholder
    // cannot loop forever.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + displayWord.size()))
        text.replace(at, placeholder.size(), displayWord);
    return text;
}

}  // namespace tilefall
