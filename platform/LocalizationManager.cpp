/*
 * Resolves the language in use and looks terms up in it. Languages are kept by name, and codes are
 * derived from the small table below. The current language is worked out anew at each call from
 * the choice, the disabled list and the source, so loading tables or disabling a language takes
 * effect at once.
 */
#include "platform/LocalizationManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/BidiText.h"

namespace platform {

namespace {

// A language missing here has an empty code and can be chosen by its name only.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kCodes = {{
    {"English", "en"},
    {"Persian", "fa"},
    {"Turkish", "tr"},
    {"Arabic", "ar"},
    {"Spanish", "es"},
    {"Russian", "ru"},
}};

std::shared_ptr<LocalizationManager>& Slot() {
    static std::shared_ptr<LocalizationManager> current = std::make_shared<LocalizationManager>();
    return current;
}

}  // namespace

LocalizationManager& LocalizationManager::Current() {
    return *Slot();
}

void LocalizationManager::SetCurrent(std::shared_ptr<LocalizationManager> manager) {
    // Null installs a new empty manager, so the slot always holds an object for Current() to
    // dereference. References taken earlier may dangle after this, as the slot gives up its share
    // of the old manager.
    Slot() = manager ? std::move(manager) : std::make_shared<LocalizationManager>();
}

std::string LocalizationManager::LanguageCode(std::string_view name) {
    for (const auto& [n, code] : kCodes) {
        if (n == name) return std::string(code);
    }
    return {};
}

std::optional<std::string> LocalizationManager::FindLanguage(std::string_view nameOrCode) const {
    for (const std::string& name : source_.Languages()) {
        // Without the empty check, an empty request would match the first language that has no
        // code.
        if (name == nameOrCode || (!nameOrCode.empty() && LanguageCode(name) == nameOrCode)) return name;
    }
    return std::nullopt;
}

bool LocalizationManager::IsLanguageEnabled(std::string_view name) const {
    return source_.LanguageIndex(name) >= 0 &&
           std::find(disabled_.begin(), disabled_.end(), name) == disabled_.end();
}

void LocalizationManager::SetLanguageEnabled(std::string_view name, bool enabled) {
    // Erasing first keeps a name from being listed twice. The name need not be in the source yet,
    // so a language can be disabled before its table is loaded.
    std::erase(disabled_, name);
    if (!enabled) disabled_.emplace_back(name);
}

std::vector<std::string> LocalizationManager::EnabledLanguages() const {
    std::vector<std::string> out;
    for (const std::string& name : source_.Languages()) {
        if (IsLanguageEnabled(name)) out.push_back(name);
    }
    return out;
}

bool LocalizationManager::SetCurrentLanguage(std::string_view nameOrCode) {
    auto name = FindLanguage(nameOrCode);
    if (!name || !IsLanguageEnabled(*name)) return false;
    current_ = *name;
    return true;
}

std::string LocalizationManager::CurrentLanguage() const {
    // The choice is kept while its language is disabled, so enabling it again brings it back.
    if (!current_.empty() && IsLanguageEnabled(current_)) return current_;
    auto enabled = EnabledLanguages();
    return enabled.empty() ? std::string() : enabled.front();
}

std::string LocalizationManager::CurrentLanguageCode() const {
    return LanguageCode(CurrentLanguage());
}

bool LocalizationManager::IsRight2Left() const {
    return BidiText::IsRTLLanguageCode(CurrentLanguageCode());
}

int LocalizationManager::CurrentIndex() const {
    return source_.LanguageIndex(CurrentLanguage());
}

LocalizationManager::Translation LocalizationManager::Translate(const std::string& term, bool fixForDisplay,
                                                                bool allowFallback) const {
    Translation result;
    // This is -1 when no language is enabled; Find then returns nullptr and the fall-back can
    // still serve a text.
    int served = CurrentIndex();
    const std::string* text = source_.Find(term, served);
    if (!text && allowFallback) {
        // The fall-back ignores the disabled list. With English, Persian and Russian loaded in
        // that order and a text in Russian only, the loop stops with `served` = 2.
        served = source_.LanguageIndex("English");
        text = source_.Find(term, served);
        for (int i = 0; !text && i < static_cast<int>(source_.Languages().size()); i++) {
            served = i;
            text = source_.Find(term, i);
        }
    }
    if (!text) return result;
    result.found = true;
    // `served` is a valid index here, because Find returned a text for it.
    result.language = source_.Languages()[served];
    // A text written left to right (an English fall-back in a Persian game) needs no fixing.
    const bool rtlText = BidiText::IsRTLLanguageCode(LanguageCode(result.language));
    // Both tests count: a Persian text served in an English game stays as stored.
    result.text = fixForDisplay && rtlText && IsRight2Left() ? BidiText::FixForDisplay(*text) : *text;
    return result;
}

std::string LocalizationManager::FixForDisplay(std::string_view text) const {
    return IsRight2Left() ? BidiText::FixForDisplay(text) : std::string(text);
}

}  // namespace platform
