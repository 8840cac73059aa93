#pragma once
// The game's localization: the language source with every term, the current language, the
// enabled languages, and term lookup with language fall-back and right-to-left display fixing.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LanguageSource.h"

namespace platform {

class LocalizationManager {
  public:
    LanguageSource& Source() { return source_; }
    const LanguageSource& Source() const { return source_; }

    // Languages of the source that are enabled, in source order.
    std::vector<std::string> EnabledLanguages() const;
    void SetLanguageEnabled(std::string_view name, bool enabled);
    bool IsLanguageEnabled(std::string_view name) const;

    // Accepts a language name ("Persian") or code ("fa"); false (and nothing changes) when the
    // source has no such enabled language.
    bool SetCurrentLanguage(std::string_view nameOrCode);
    // The current language; the first enabled language until one is chosen.
    std::string CurrentLanguage() const;
    std::string CurrentLanguageCode() const;
    // The package's own right-to-left flag: whether the current language's script is right to left.
    bool IsRight2Left() const;

    // The language name for a name or code, when the source knows it.
    std::optional<std::string> FindLanguage(std::string_view nameOrCode) const;
    static std::string LanguageCode(std::string_view name);

    struct Translation {
        std::string text;
        std::string language;  // the language whose text was used
        bool found = false;
    };
    // The term's text in the current language; with fall-back, a missing text is taken from
    // English, then from the first language that has one. With `fixForDisplay`, a text of a
    // right-to-left language is display-fixed when the current language is right to left.
    Translation Translate(const std::string& term, bool fixForDisplay, bool allowFallback) const;
    std::string GetTranslation(const std::string& term, bool fixForDisplay = true,
                               bool allowFallback = true) const {
        return Translate(term, fixForDisplay, allowFallback).text;
    }
    // Display fixing of a text when the current language is right to left; else the text unchanged.
    std::string FixForDisplay(std::string_view text) const;

    // The process-wide instance (empty source until the game loads its tables).
    static LocalizationManager& Current();
    static void SetCurrent(std::shared_ptr<LocalizationManager> manager);

  private:
    int CurrentIndex() const;

    LanguageSource source_;
    std::string current_;
    std::vector<std::string> disabled_;
};

}  // namespace platform
