/*
 * Builds the set of font paths by searching a list of folders in order and letting a face without
 * a file borrow another face's path. The Locate without arguments only assembles the folder list;
 * the one taking folders looks up the exact file names, and walks the folder trees for a
 * substitute only when neither Latin face turned up. A borrowed face is logged, so a game drawing
 * the wrong glyphs can be traced to a missing font.
 */
#include "frontend/FontFiles.h"

#include <cstdlib>
#include <system_error>

#include "engine/DataFolders.h"
#include "engine/Log.h"

namespace tilefall {

namespace fs = std::filesystem;

namespace {

// Looks directly in each folder, not below it, and the earliest folder wins. With the error code,
// an absent or unreadable folder counts as "not here" instead of throwing.
fs::path FindIn(const std::vector<fs::path>& folders, const std::string& file) {
    std::error_code ec;
    for (const fs::path& folder : folders)
        if (fs::is_regular_file(folder / file, ec)) return folder / file;
    return {};
}

// Any TrueType or OpenType font below the folders, DejaVu Sans preferred.
fs::path AnyFont(const std::vector<fs::path>& folders) {
    fs::path first;
    std::error_code ec;
    for (const fs::path& folder : folders) {
        // An error ends the walk of this folder only; the next folder's iterator starts with a
        // fresh error code.
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& p = it->path();
            const std::string ext = p.extension().string();
            if (ext != ".ttf" && ext != ".otf") continue;
            // Returns at once, even when an earlier folder already supplied `first`.
            if (p.filename() == "DejaVuSans.ttf") return p;
            if (first.empty()) first = p;
        }
    }
    return first;
}

}  // namespace

FontFiles FontFiles::Locate() {
    std::vector<fs::path> folders;
    // Goes in first so that its files win over the installed and system ones. An empty value
    // counts as unset.
    if (const char* dir = std::getenv("TILEFALL_FONT_DIR"); dir && *dir) folders.emplace_back(dir);
    // The fonts an installed game ships with it.
    if (const fs::path installed = engine::DataFolders::Installed(); !installed.empty())
        folders.push_back(installed / "fonts");
    folders.emplace_back("/usr/share/fonts/truetype/noto");
    folders.emplace_back("/usr/share/fonts/noto");
    folders.emplace_back("/usr/share/fonts/opentype/noto");
    folders.emplace_back("/usr/share/fonts");
    folders.emplace_back("/usr/local/share/fonts");
    return Locate(folders);
}

FontFiles FontFiles::Locate(const std::vector<fs::path>& folders) {
    FontFiles f;
    f.regular = FindIn(folders, "NotoSans-Regular.ttf");
    f.bold = FindIn(folders, "NotoSans-Bold.ttf");
    f.arabicRegular = FindIn(folders, "NotoSansArabic-Regular.ttf");
    f.arabicBold = FindIn(folders, "NotoSansArabic-Bold.ttf");

    const bool complete =
        !f.regular.empty() && !f.bold.empty() && !f.arabicRegular.empty() && !f.arabicBold.empty();
    if (complete) return f;

    fs::path fallback = !f.regular.empty() ? f.regular : !f.bold.empty() ? f.bold : AnyFont(folders);
    if (fallback.empty()) {
        engine::Log::Error("fonts: no font found (install fonts-noto-core); texts will not be drawn");
        return f;
    }
    // `preferred` is a reference read at call time, so the order of the calls below matters. With
    // only the bold Latin face found, regular takes bold's path, Arabic regular takes the fallback
    // (bold again), and Arabic bold then copies Arabic regular.
    auto fill = [&](fs::path& face, const char* name, const fs::path& preferred) {
        if (!face.empty()) return;
        face = preferred.empty() ? fallback : preferred;
        engine::Log::Error(std::string("fonts: ") + name + " not found (install fonts-noto-core); using " +
                           face.string());
    };
    fill(f.regular, "NotoSans-Regular.ttf", f.bold);
    fill(f.bold, "NotoSans-Bold.ttf", f.regular);
    fill(f.arabicRegular, "NotoSansArabic-Regular.ttf", f.arabicBold);
    fill(f.arabicBold, "NotoSansArabic-Bold.ttf", f.arabicRegular);
    return f;
}

}  // namespace tilefall
