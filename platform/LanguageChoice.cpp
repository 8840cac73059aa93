/*
 * Keeps one string under kKey in the current preferences; Stored treats a missing key and an empty
 * string alike as no choice.
 */
#include "platform/LanguageChoice.h"

#include "engine/Preferences.h"

namespace platform {

void LanguageChoice::Remember(const std::string& language) {
    engine::Preferences::Current().SetString(std::string(kKey), language);
}

std::optional<std::string> LanguageChoice::Stored() {
    engine::Preferences& prefs = engine::Preferences::Current();
    const std::string key(kKey);
    if (!prefs.HasKey(key)) return std::nullopt;
    std::string value = prefs.GetString(key, "");
    if (value.empty()) return std::nullopt;
    return value;
}

}  // namespace platform
