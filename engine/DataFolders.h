#pragma once
// Where the game's read-only files are. An installed game keeps them in share/tilefall beside the
// bin folder holding its executable (found from the executable's own path, so the working folder
// does not matter): content/, content/sounds/, words/ and fonts/. A game run from its build folder
// reads the source tree's content and what the build made beside the executable.
#include <filesystem>

namespace engine {

class DataFolders {
  public:
    // The folder holding the running executable (empty when the system does not tell).
    static std::filesystem::path ExecutableFolder();
    // <executable folder>/../share/tilefall when it exists, else empty (a build, not an install).
    static std::filesystem::path Installed();
    // The installed tree's subfolder, or `fallback` when the game runs from a build.
    static std::filesystem::path InstalledOr(const std::filesystem::path& subfolder,
                                             const std::filesystem::path& fallback);
    // The game's content folder: TILEFALL_CONTENT_DIR when set, else the installed content, else
    // the source tree's.
    static std::filesystem::path Content();
};

}  // namespace engine
