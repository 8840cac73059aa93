#pragma once
// The game's access to localized terms: the per-language key prefix, the right-to-left flag of
// the interface language, and term lookup with or without fall-back and display fixing.
#include <string>
#include <string_view>

#include "level/InterfaceTerms.h"
#include "platform/LocalizationManager.h"

namespace tilefall {

class I2Helper {
  public:
    static constexpr std::string_view kLanguageTerm = InterfaceTerms::Name("UISheet/Language");

    // Language prefix of per-language preference keys: the current language's text of
    // "UISheet/Language", or "" when that text is "empty"; the language's name when it has none.
    static std::string SavePrefTerm();
    // A warning line when the current language has no text of "UISheet/Language" (the content
    // load calls it once for the language it sets).
    static void CheckSavePrefTerm();
    // True when the current language's text of "UISheet/RTL", lower-cased, is "yes".
    static bool IsRTL();
    // With `ignoreArabicFix` the raw text; otherwise right-to-left text is display-fixed.
    static std::string FromTerm(const std::string& term, bool ignoreArabicFix);
    // The same without language fall-back; a missing term gives "".
    static std::string FromTermWithoutFallback(const std::string& term, bool ignoreArabicFix);
    // Display fixing of any text when the current language is right to left.
    static std::string Localize(std::string_view text);

    // FromTerm that also tells which language served the text.
    static platform::LocalizationManager::Translation Translate(const std::string& term,
                                                                bool ignoreArabicFix);
};

}  // namespace tilefall
