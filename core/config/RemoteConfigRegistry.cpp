/*
 * Loads the groups' built-in files and looks groups up by name, both by walking the holder's list,
 * so a group left out of that list is neither loaded in bulk nor found.
 */
#include "core/config/RemoteConfigRegistry.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/DataFolders.h"

namespace tilefall {

namespace {

// Empty optional when the file cannot be opened or read. An empty file gives an empty string
// instead, since copying no characters sets the fail bit on the output stream, which is not
// tested.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

RemoteConfigRegistry::RemoteConfigRegistry() = default;

int RemoteConfigRegistry::LoadBuiltIns(const std::filesystem::path& configDir) {
    int failures = 0;
    for (RemoteConfigData<>* group : holder.list)
        if (!LoadBuiltIn(*group, configDir)) failures++;
    return failures;
}

bool RemoteConfigRegistry::LoadBuiltIn(RemoteConfigData<>& group, const std::filesystem::path& configDir) {
    const std::filesystem::path file = configDir / (group.name() + ".json");
    const std::optional<std::string> text = ReadFile(file);
    // A null pointer tells the group there was no readable file; otherwise the pointer refers to
    // the local text, which lives until the call returns.
    return group.LoadBuiltIn(text ? &*text : nullptr, file.string());
}

RemoteConfigData<>* RemoteConfigRegistry::Find(std::string_view groupName) const {
    for (RemoteConfigData<>* group : holder.list) {
        // The match is exact and case-sensitive: "Ad" finds a group, "ad" does not.
        if (group->name() == groupName) return group;
    }
    return nullptr;
}

std::filesystem::path RemoteConfigRegistry::DefaultConfigDir() {
    return engine::DataFolders::InstalledOr(
        "content/config", std::filesystem::path(TILEFALL_SOURCE_DIR) / "content" / "config");
}

}  // namespace tilefall
