/*
 * Matches the enabled languages to the buttons already in languagesBtn_list, fills them, lays them
 * out and carries out a choice. Start fills the menu; a later enable only recolours it. The prefix
 * of a language serves twice: it selects the saved level to show and it marks the current
 * language's button.
 */
#include "shell/LanguageMenu.h"

#include <algorithm>

#include "core/UIColor.h"
#include "core/config/StoreInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/I2Helper.h"
#include "platform/LanguageChoice.h"
#include "platform/LocalizationManager.h"
#include "platform/ZVI2LManager.h"
#include "shell/LanguageBtn.h"
#include "shell/MainMenu.h"
#include "shell/StartManager.h"

namespace tilefall {

// Persian's level is saved under the bare base string, while another language puts its name in
// front of it. Changing a prefix would cut that language off from its saved level.
std::string LanguageMenu::Prefix(const std::string& language) {
    return language == "Persian" ? "" : language;
}

bool LanguageMenu::FirstTimeCheck() {
    engine::Preferences& prefs = engine::Preferences::Current();
    // The key is written only on the path that returns true, so a second call returns false. When
    // the store configuration declines the menu, the key stays unset.
    if (MainMenu::appOpen_counter() > 1 || prefs.GetInt(kFirstLanguageKey, 0) == 1) return false;
    if (storeInfo_data && !storeInfo_data->ShowLanguageMenu_firstTime) return false;
    prefs.SetInt(kFirstLanguageKey, 1);
    return true;
}

std::string LanguageMenu::LevelCaption(int level) const {
    const bool rtl = I2Helper::IsRTL();
    const std::string word =
        platform::ZVI2LManager::FixRTL_IfNeeded(I2Helper::FromTerm(levelString_localize, true), rtl, 0, true);
    const std::string number = std::to_string(level);
    // The word is already in display order, so the two parts are joined by hand: "word 7" left to
    // right, "7 word" right to left.
    return rtl ? number + " " + word : word + " " + number;
}

void LanguageMenu::Start() {
    Fill();
}

// Before Fill has run there is nothing to do here, as Fill ends with its own Recolor.
void LanguageMenu::OnEnable() {
    // The theme may have changed since the menu was filled.
    if (filled_) Recolor();
}

void LanguageMenu::Fill() {
    filled_ = true;
    const auto& localization = platform::LocalizationManager::Current();
    const std::string base = startManager_script ? startManager_script->levelNumLast_baseString
                                                 : std::string(LevelNumbers::kLastLevelBase);
    const std::string current = Prefix(localization.CurrentLanguage());
    for (const std::string& language : localization.EnabledLanguages()) {
        const std::string prefix = Prefix(language);
        // A language without a saved level shows level 1.
        const int level = engine::Preferences::Current().GetInt(prefix + base, 1);
        auto entry = std::find_if(languagesBtn_list.begin(), languagesBtn_list.end(),
                                  [&](const LanguageBtnClass& e) { return e.languageName == language; });
        // An enabled language without a button in the list is skipped; no button is created for
        // it.
        if (entry == languagesBtn_list.end() || !entry->script) continue;
        const bool selected = prefix == current;
        entry->script->SetData(language, LevelCaption(level),
                               colors ? (selected ? colors->stackLetter_selected : colors->btnMenuColor)
                                      : engine::Color::White(),
                               this, prefix, language);
    }
    // SetData colours only the button's face, so this pass is needed to give the texts their
    // colours too.
    Recolor();
    Layout();
}

// Takes the spacing from the first two buttons as they stand, then packs the visible ones from the
// first position. With a step of -100 and the second of four hidden, the third and fourth land at
// -100 and -200. Run it once per menu: a second run would take the hidden rows off the background
// again.
void LanguageMenu::Layout() {
    if (languagesBtn_list.size() < 2 || !languagesBtn_list[0].script || !languagesBtn_list[1].script) return;
    const auto& localization = platform::LocalizationManager::Current();
    const engine::Vec2 p0 = languagesBtn_list[0].script->rectTransform().anchoredPosition();
    const engine::Vec2 step = languagesBtn_list[1].script->rectTransform().anchoredPosition() - p0;
    const bool nativeFont = !storeInfo_data || storeInfo_data->isNativeFontActive();
    int shown = 0;
    for (const LanguageBtnClass& entry : languagesBtn_list) {
        if (!entry.script) continue;
        // Without store data the native font counts as active, so Persian stays visible if it is
        // enabled.
        const bool hidden = (entry.languageName == "Persian" && !nativeFont) ||
                            !localization.IsLanguageEnabled(entry.languageName);
        entry.script->gameObject().SetActive(!hidden);
        if (hidden) {
            // The buttons run downward (a negative step): the background loses a row.
            if (backgroundRect) {
                engine::RectTransform& r = backgroundRect->rect();
                r.SetSizeDelta({r.sizeDelta().x, r.sizeDelta().y - std::abs(step.y)});
            }
            continue;
        }
        // Only a visible button advances the counter, which closes the gaps left by hidden ones.
        entry.script->rectTransform().SetAnchoredPosition(p0 + step * static_cast<float>(shown++));
    }
}

void LanguageMenu::Recolor() {
    if (!colors) return;
    const std::string current = Prefix(platform::LocalizationManager::Current().CurrentLanguage());
    for (const LanguageBtnClass& entry : languagesBtn_list) {
        if (!entry.script) continue;
        // A button that was not filled has an empty prefix, the same as Persian's; the name test
        // keeps it from looking selected.
        const bool selected =
            entry.script->editedLanguageName == current && !entry.script->languageName_string.empty();
        entry.script->ChangeColor(selected ? colors->stackLetter_selected : colors->btnMenuColor,
                                  selected ? colors->letterColor : colors->textColor);
    }
}

void LanguageMenu::SelectLanguage(const std::string& LanguageName) {
    auto& localization = platform::LocalizationManager::Current();
    // A refused language leaves everything as it was: nothing is remembered and the scene does not
    // reload.
    if (!localization.SetCurrentLanguage(LanguageName)) {
        engine::Log::Warning("Language menu: no enabled language \"" + LanguageName +
                             "\"; the language stays " + localization.CurrentLanguage());
        return;
    }
    platform::LanguageChoice::Remember(localization.CurrentLanguage());
    Recolor();
    engine::Log::Info("Language: " + localization.CurrentLanguage() + "; the main scene reloads");
    engine::Engine::Instance().scenes().LoadScene(mainSceneName);
}

}  // namespace tilefall
