#pragma once
// The game's content folder: term tables (levels and interface texts) and the built-in theme.
#include <filesystem>
#include <string>

#include "core/BackgroundInfoClass.h"
#include "core/UIColor.h"

namespace tilefall {

// The colours of the built-in theme that have no place in the theme record.
struct ThemeExtras {
    engine::Color letterColor = engine::Color::Hex(0x173A42);
    engine::Color backgroundTop = engine::Color::Hex(0xFFF3DE);
    engine::Color backgroundBottom = engine::Color::Hex(0xDDEFEA);
};

class GameContent {
  public:
    // $TILEFALL_CONTENT_DIR when set, else content/ of the source tree.
    static std::filesystem::path Folder();
    // Loads every term table into a fresh localization and makes `language` current (a name or
    // code; empty keeps the first language). False, with an error line, when nothing was loaded or
    // the language is unknown.
    static bool LoadLocalization(const std::string& language);
    // The built-in theme; a missing or damaged file logs an error and gives the fall-back colours.
    static void LoadTheme(BackgroundInfoClass& info, UIColor& colors, ThemeExtras& extras);
    // Fills the colour set from a background's theme; stackLetter_fade and guideColor keep theirs.
    static void ApplyTheme(const BackgroundInfoClass& info, UIColor& colors);
};

}  // namespace tilefall
