/*
 * Finds the folder of the game's data: an environment variable comes first, then the installed
 * folder beside the executable's, then a fallback.
 */
#include "engine/DataFolders.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path DataFolders::ExecutableFolder() {
    std::error_code ec;
    // This link exists on Linux; where it can't be read, the empty path makes Installed give up.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path();
}

fs::path DataFolders::Installed() {
    // Where the executable lies does not change while it runs: looked up once.
    static const fs::path installed = [] {
        const fs::path exe = ExecutableFolder();
        if (exe.empty()) return fs::path();
        std::error_code ec;
        // An executable in /opt/game/bin leads to /opt/game/share/tilefall.
        const fs::path share = (exe / ".." / "share" / "tilefall").lexically_normal();
        // With the error code, a missing folder yields false instead of an exception.
        return fs::is_directory(share, ec) ? share : fs::path();
    }();
    return installed;
}

fs::path DataFolders::InstalledOr(const fs::path& subfolder, const fs::path& fallback) {
    const fs::path installed = Installed();
    return installed.empty() ? fallback : installed / subfolder;
}

fs::path DataFolders::Content() {
    // An empty variable counts as unset; a set one is returned without checking that the folder
    // exists.
    if (const char* dir = std::getenv("TILEFALL_CONTENT_DIR"); dir && *dir) return dir;
#ifdef TILEFALL_SOURCE_DIR
    return InstalledOr("content", fs::path(TILEFALL_SOURCE_DIR) / "content");
#else
    return InstalledOr("content", "content");
#endif
}

}  // namespace engine
