#pragma once
// The per-user folder of the game's preferences database, logs and analytics files:
// --data DIR when given, else $XDG_DATA_HOME/tilefall, else ~/.local/share/tilefall.
#include <filesystem>
#include <optional>

namespace tilefall {

class DataFolder {
  public:
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& override);
    // Creates the folder; false (with an error line) when it cannot be made.
    static bool Ensure(const std::filesystem::path& folder);
};

}  // namespace tilefall
