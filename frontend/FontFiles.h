#pragma once
// Where the game's fonts are on this machine: Noto Sans and Noto Sans Arabic, regular and bold.
// A missing face falls back to another face that was found, with one error line naming it.
#include <filesystem>
#include <string>
#include <vector>

namespace tilefall {

struct FontFiles {
    std::filesystem::path regular, bold, arabicRegular, arabicBold;

    bool empty() const { return regular.empty(); }

    // Looks in $TILEFALL_FONT_DIR (when set), then the system font folders.
    static FontFiles Locate();
    static FontFiles Locate(const std::vector<std::filesystem::path>& folders);
};

}  // namespace tilefall
