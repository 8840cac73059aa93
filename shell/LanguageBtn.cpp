/*
 * Fills, recolours and answers one button of the language menu. SetData has to come first, because
 * it stores the language and the menu pointer that a press hands on; before that a press does
 * nothing. ChangeColor can then be repeated freely, since it touches colours only.
 */
#include "shell/LanguageBtn.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "platform/LocalizationManager.h"
#include "platform/ZVI2LManager.h"
#include "shell/LanguageMenu.h"

namespace tilefall {

std::string LanguageBtn::NativeName(const std::string& categoryName, const std::string& languageName) {
    const std::string name = I2Helper::FromTerm(categoryName + languageName, true);
    // Written in its own script whatever the interface language is, so fixed by that script.
    const bool rtl = platform::ZVI2LManager::IsRTL(platform::LocalizationManager::LanguageCode(languageName));
    // An empty result for the term falls back to languageName, so the button still has a label.
    return platform::ZVI2LManager::FixRTL_IfNeeded(name.empty() ? languageName : name, rtl, 0, true);
}

void LanguageBtn::SetData(const std::string& languageName, const std::string& levelCaption,
                          engine::Color btnColor, LanguageMenu* targetScript, const std::string& editeName,
                          const std::string&) {
    languageName_string = languageName;
    // LanguageMenu::Recolor compares this prefix, not the name, with the current language's prefix
    // to find the selected button.
    editedLanguageName = editeName;
    languageMenu_script = targetScript;
    gameObject().name = "btn - " + languageName;
    if (levelText) levelText->SetText(levelCaption);
    if (languageText) languageText->SetText(NativeName(categoryName, languageName));
    if (buttonImage) buttonImage->SetColor(btnColor);
}

void LanguageBtn::ChangeColor(engine::Color btnColor, engine::Color ink) {
    if (buttonImage) buttonImage->SetColor(btnColor);
    if (levelText) levelText->SetColor(ink);
    if (languageText) languageText->SetColor(ink);
}

void LanguageBtn::Button_SelectLanguage() {
    if (languageMenu_script) languageMenu_script->SelectLanguage(languageName_string);
}

}  // namespace tilefall
