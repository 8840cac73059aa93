#include "level/I2Helper.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/Log.h"

namespace tilefall {

namespace {
platform::LocalizationManager& L() {
    return platform::LocalizationManager::Current();
}
}  // namespace

std::string I2Helper::SavePrefTerm() {
    auto t = L().Translate("UISheet/Language", false, false);
    if (!t.found) {
        // Without the term every such language would share one prefix and overwrite each other's
        // progress; the language's own name keeps them apart.
        t.text = L().CurrentLanguage();
        static std::set<std::string> warned;
        if (warned.insert(t.text).second) {
            engine::Log::Warning("Localization: \"UISheet/Language\" has no text in " + t.text +
                                 "; its keys use the language name as prefix");
        }
    }
    return t.text == "empty" ? std::string() : t.text;
}

bool I2Helper::IsRTL() {
    std::string text = L().GetTranslation("UISheet/RTL", false, false);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "yes";
}

std::string I2Helper::FromTerm(const std::string& term, bool ignoreArabicFix) {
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
