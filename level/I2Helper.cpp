/*
 * Wraps the current localization manager's term lookups and settles two choices for each of them:
 * whether the text is display-fixed and whether another language may stand in. The key prefix and
 * the right-to-left flag are read raw and without fall-back, since they must describe the current
 * language itself.
 */
#include "level/I2Helper.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "level/InterfaceTerms.h"

namespace tilefall {

namespace {
platform::LocalizationManager& L() {
    return platform::LocalizationManager::Current();
}
}  // namespace

std::string I2Helper::SavePrefTerm() {
    // With fall-back, a language lacking the term would get another language's prefix and so share
    // its keys.
    auto t = L().Translate(std::string(kLanguageTerm), false, false);
    // Without the term every such language would share one prefix and overwrite each other's
    // progress; the language's own name keeps them apart (the content load warns about it).
    if (!t.found) t.text = L().CurrentLanguage();
    return t.text == "empty" ? std::string() : t.text;
}

void I2Helper::CheckSavePrefTerm() {
    if (L().Translate(std::string(kLanguageTerm), false, false).found) return;
    engine::Log::Warning("Localization: \"" + std::string(kLanguageTerm) + "\" has no text in " +
                         L().CurrentLanguage() + "; its keys use the language name as prefix");
}

bool I2Helper::IsRTL() {
    // A missing term gives an empty text here, so the language counts as left to right.
    std::string text = L().GetTranslation(std::string(InterfaceTerms::Name("UISheet/RTL")), false, false);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "yes";
}

std::string I2Helper::FromTerm(const std::string& term, bool ignoreArabicFix) {
    // The manager's flag asks for fixing while the parameter declines it, hence the negation.
    return L().GetTranslation(term, !ignoreArabicFix, true);
}

std::string I2Helper::FromTermWithoutFallback(const std::string& term, bool ignoreArabicFix) {
    return L().GetTranslation(term, !ignoreArabicFix, false);
}

std::string I2Helper::Localize(std::string_view text) {
    return L().FixForDisplay(text);
}

platform::LocalizationManager::Translation I2Helper::Translate(const std::string& term,
                                                               bool ignoreArabicFix) {
    return L().Translate(term, !ignoreArabicFix, true);
}

}  // namespace tilefall
