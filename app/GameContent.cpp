/*
 * Loads the term tables and the built-in theme from the content folder. A new localization is
 * filled and checked before it becomes the current one. The theme starts from built-in values, and
 * each valid entry of the file replaces one of them, so a partly damaged file still yields usable
 * colours. ApplyTheme then carries the result into the colour set.
 */
#include "app/GameContent.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/DataFolders.h"
#include "engine/Log.h"
#include "level/I2Helper.h"
#include "platform/LocalizationManager.h"
#include "play/ThemeColor.h"

namespace tilefall {

namespace {

// Reads RRGGBB or RRGGBBAA. On a missing key, a value that is no string, a wrong length or a stray
// character it returns false and leaves `out` as it was, which is how callers keep their defaults.
bool ParseColor(const nlohmann::json& j, const char* key, engine::Color& out) {
    if (!j.contains(key) || !j[key].is_string()) return false;
    const std::string hex = j[key].get<std::string>();
    if (hex.size() != 6 && hex.size() != 8) return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(hex.c_str(), &end, 16);
    // The conversion stops at the first character that is no hex digit, so "12G456" ends early and
    // is refused here.
    if (end != hex.c_str() + hex.size()) return false;
    // With eight digits the lowest byte is alpha and is shifted out: FFBE5580 gives the colour
    // FFBE55 and an alpha of 128 / 255, about 0.5. Six digits mean opaque.
    const unsigned long rgb = hex.size() == 8 ? v >> 8 : v;
    out = engine::Color{((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f,
                        hex.size() == 8 ? (v & 0xFF) / 255.f : 1.f};
    return true;
}

// Fall-back theme: the same colours as the shipped one.
void Defaults(BackgroundInfoClass& info, UIColor& colors, ThemeExtras& extras) {
    auto c = [](unsigned v) {
        return engine::Color{((v >> 16) & 0xFF) / 255.f, ((v >> 8) & 0xFF) / 255.f, (v & 0xFF) / 255.f, 1.f};
    };
    info.Name = "Morning";
    info.btnMenuColor = c(0xFFBE55);
    info.btnGameColor = c(0xFFFFFF);
    info.btnGameColor_selected = c(0xFFBE55);
    info.gameplayColor_Background = c(0xBBDCD4);
    info.gameplayColor_Foreground = c(0xD3EAE4);
    info.wordHolder_background = c(0x1E4B55);
    info.textColor = c(0x173A42);
    // These two are not part of the theme record and ApplyTheme leaves them alone, so they are set
    // directly.
    colors.stackLetter_fade = ToThemeColor(c(0xC9D6D3));
    colors.guideColor = ToThemeColor(c(0x8FE0B4));
    extras = ThemeExtras{};
    GameContent::ApplyTheme(info, colors);
}

}  // namespace

void GameContent::ApplyTheme(const BackgroundInfoClass& info, UIColor& colors) {
    colors.SetColor(info);
}

std::filesystem::path GameContent::Folder() {
    return engine::DataFolders::Content();
}

// Works on a fresh object, so a failure on either check leaves the localization in use untouched.
bool GameContent::LoadLocalization(const std::string& language) {
    auto localization = std::make_shared<platform::LocalizationManager>();
    const std::size_t tables = localization->Source().LoadFolder(Folder());
    if (tables == 0) {
        engine::Log::Error("no term tables in " + Folder().string());
        return false;
    }
    if (!language.empty() && !localization->SetCurrentLanguage(language)) {
        engine::Log::Error("unknown language \"" + language + "\"");
        return false;
    }
    // The switch comes before the term check, so that the check runs with the new tables current.
    platform::LocalizationManager::SetCurrent(localization);
    I2Helper::CheckSavePrefTerm();
    return true;
}

void GameContent::LoadTheme(BackgroundInfoClass& info, UIColor& colors, ThemeExtras& extras) {
    // Comes first so that the early return below, or any colour that fails to parse, leaves a
    // usable value behind.
    Defaults(info, colors, extras);
    const auto file = Folder() / "themes" / "Default.json";
    std::ifstream in(file);
    // The last argument turns a parse error into a discarded value instead of an exception; a
    // missing or empty file ends up there too.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!in || j.is_discarded() || !j.is_object()) {
        engine::Log::Error("theme " + file.string() + " is missing or damaged; using the built-in colours");
        return;
    }
    bool ok = true;
    // A bad entry keeps its default and clears the flag, and the remaining colours are still read.
    // One warning at the end covers them together.
    auto color = [&](const char* key, engine::Color& out) {
        if (!ParseColor(j, key, out)) ok = false;
    };
    if (j.contains("Name") && j["Name"].is_string()) info.Name = j["Name"].get<std::string>();
    if (j.contains("nameString") && j["nameString"].is_string())
        info.nameString = j["nameString"].get<std::string>();
    color("btnMenuColor", info.btnMenuColor);
    color("btnGameColor", info.btnGameColor);
    color("btnGameColor_selected", info.btnGameColor_selected);
    color("gameplayColor_Background", info.gameplayColor_Background);
    color("gameplayColor_Foreground", info.gameplayColor_Foreground);
    color("wordHolder_background", info.wordHolder_background);
    color("textColor", info.textColor);
    // Converted to engine colours for parsing and back afterwards. They start from the present
    // values, so a missing key changes nothing.
    engine::Color fade = ToEngineColor(colors.stackLetter_fade), guide = ToEngineColor(colors.guideColor);
    color("stackLetter_fade", fade);
    color("guideColor", guide);
    colors.stackLetter_fade = ToThemeColor(fade);
    colors.guideColor = ToThemeColor(guide);
    color("letterColor", extras.letterColor);
    // Copied into the record before ApplyTheme, which sees the record and not the extras.
    info.letterColor = extras.letterColor;
    color("backgroundTop", extras.backgroundTop);
    color("backgroundBottom", extras.backgroundBottom);
    if (!ok) engine::Log::Warning("theme " + file.string() + ": some colours are missing or not RRGGBB");
    // Needed again: the call inside Defaults used the fall-back colours.
    GameContent::ApplyTheme(info, colors);
}

}  // namespace tilefall
