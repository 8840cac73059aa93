#pragma once
// Reads the shipped backgrounds: content/backgrounds/backgrounds.json names them in list order,
// and <Name>.json holds each one's lock level (or "alwaysOpen": true), picture and colour
// theme. The object template of an entry is a full-screen picture carrying its theme.
#include <filesystem>
#include <string>
#include <vector>

#include "shell/BackgroundClass.h"

namespace tilefall {

class BackgroundCatalog {
  public:
    // Entries in list order. A damaged or missing theme file logs an error and is left out; a
    // colour that is missing or not RRGGBB keeps its default, with a warning.
    static std::vector<BackgroundClass> Load(const std::filesystem::path& folder = DefaultFolder());
    // One theme file's contents; false (and a log line) when it cannot be read.
    static bool ParseTheme(const std::string& text, const std::string& origin, BackgroundInfoClass& info,
                           int& levelLock, std::string& picture);
    static BackgroundClass::Template PictureTemplate(std::string picture, BackgroundInfoClass info);
    static std::filesystem::path DefaultFolder();
};

}  // namespace tilefall
