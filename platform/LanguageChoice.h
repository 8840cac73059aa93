#pragma once
// Remembers the interface language the player chose, across launches, in the preferences store.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class LanguageChoice {
  public:
    static constexpr std::string_view kKey = "chosenLanguage";

    // Stores `language` as the player's choice.
    static void Remember(const std::string& language);
    // The stored choice, if any.
    static std::optional<std::string> Stored();
};

}  // namespace platform
