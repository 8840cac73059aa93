#pragma once
#include <string>

namespace tilefall {

class LanguageBtn;

// One entry of the language menu's buttons: the language it selects and its button.
struct LanguageBtnClass {
    std::string languageName;
    LanguageBtn* script = nullptr;
};

}  // namespace tilefall
