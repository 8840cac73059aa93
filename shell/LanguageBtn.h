#pragma once
// One button of the language menu: the language's own name and the level the player reached in
// it; the button of the current language has the selection colour.
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tilefall {

class LanguageMenu;

class LanguageBtn : public engine::Component {
  public:
    std::string languageName_string;  // the language it selects
    std::string editedLanguageName;   // the language's key prefix
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> buttonImage;
    LanguageMenu* languageMenu_script = nullptr;
    engine::Ref<engine::Text> languageText;
    std::string categoryName = "UISheet/Language_Name_";

    // `levelCaption` is the composed level caption; `nativeName` is not used (the name comes from
    // the language's own term).
    void SetData(const std::string& languageName, const std::string& levelCaption, engine::Color btnColor,
                 LanguageMenu* targetScript, const std::string& editeName, const std::string& nativeName);
    // The button's face, with texts in `ink`.
    void ChangeColor(engine::Color btnColor, engine::Color ink);
    void Button_SelectLanguage();

    // The language's own name, in display order for its script.
    static std::string NativeName(const std::string& categoryName, const std::string& languageName);
};

}  // namespace tilefall
