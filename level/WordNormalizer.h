#pragma once
// Turns a word as a language writes it (a dictionary entry, a level word) into the letters its
// tiles carry. Every language drops zero-width non-joiners and spaces and lays آ as ا, as level
// loading does; then:
//  English, Spanish: upper case; Spanish folds accents and diaereses, keeping Ñ.
//  Turkish: upper case with i → İ and ı → I; circumflexes folded (â → A, î → İ, û → U).
//  Russian: upper case; Ё → Е.
//  Persian, Arabic: vowel marks and tatweel removed, presentation forms as plain letters,
//  أ إ ٱ → ا. Persian also takes the Arabic spellings of its letters (ي ى → ی, ك → ک, ة ۀ → ه,
//  ؤ → و); Arabic takes the Persian ones (ی → ي, ک → ك) and keeps ة, ى, ء, ؤ and ئ.
// Anything else is left as it is, so a letter outside the language's alphabet stays visible.
#include <string>
#include <string_view>

namespace tilefall {

class WordNormalizer {
  public:
    enum class Language { English, Persian, Turkish, Arabic, Spanish, Russian, Other };

    explicit WordNormalizer(std::string_view languageName);
    explicit WordNormalizer(Language language) : language_(language) {}

    static Language LanguageOf(std::string_view languageName);
    Language language() const { return language_; }

    std::u32string Letters(std::string_view word) const;
    std::u32string Letters(std::u32string_view word) const;
    std::string Normalize(std::string_view word) const;

    // Whether the letter is a capital of a cased alphabet (Latin or Cyrillic); dictionaries use
    // capitals for names and abbreviations.
    static bool IsCapital(char32_t letter);

  private:
    void Fold(char32_t letter, std::u32string& out) const;
    char32_t FoldLetter(char32_t letter) const;

    Language language_;
};

}  // namespace tilefall
