/*
 * Chooses the folder for the game's data from the command line or the environment and creates it
 * on request; Resolve only works out the path, so Ensure has to run before anything is written
 * there.
 */
#include "app/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace tilefall {

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& override) {
    if (override && !override->empty()) return *override;
    // A relative XDG_DATA_HOME is passed over like an empty one, and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "tilefall";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tilefall";
    return std::filesystem::current_path() / "tilefall-data";
}

bool DataFolder::Ensure(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A folder that already exists counts as success.
    if (ec || !std::filesystem::is_directory(folder)) {
        engine::Log::Error("cannot create the data folder " + folder.string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace tilefall
