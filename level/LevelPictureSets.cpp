/*
 * Reads picture set files into lists of names and keeps them in a cache shared by the whole
 * process. Load looks a set up by folder and name and calls ReadSet on a miss; the references it
 * returns point into that cache.
 */
#include "level/LevelPictureSets.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <utility>

#include "engine/DataFolders.h"
#include "engine/Log.h"

namespace tilefall {

namespace {

// Sets read so far, by folder and name; an entry never changes once read.
using Loaded = std::map<std::pair<std::filesystem::path, std::string>, std::vector<std::string>>;

// Adding to a std::map does not move its other entries, and nothing here erases or alters one, so
// references handed out by Load stay valid.
Loaded& Cache() {
    static Loaded loaded;
    return loaded;
}

// Set names come from language names: letters, digits and "_" only, so a name never leaves the folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::vector<std::string> ReadSet(const std::filesystem::path& root, const std::string& setName) {
    std::vector<std::string> names;
    if (!IsPlainName(setName)) {
        engine::Log::Warning("Pictures: the set name \"" + setName +
                             "\" is not a plain name; the set is empty");
        return names;
    }
    const auto file = root / (setName + ".txt");
    std::ifstream in(file);
    if (!in) {
        engine::Log::Warning("Pictures: no picture set " + setName + " (" + file.string() + ")");
        return names;
    }
    std::string line;
    while (std::getline(in, line)) {
        // On platforms that do not translate line ends, getline leaves the "\r" of a Windows file;
        // it would become part of the picture name and make blank lines look filled.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Other lines are taken as they stand, with spaces and repeats kept.
        if (line.empty() || line[0] == '#') continue;
        names.push_back(line);
    }
    return names;
}

}  // namespace

const std::vector<std::string>& LevelPictureSets::Load(const std::string& setName) {
    return Load(Root(), setName);
}

const std::vector<std::string>& LevelPictureSets::Load(const std::filesystem::path& root,
                                                       const std::string& setName) {
    auto& loaded = Cache();
    const auto key = std::make_pair(root, setName);
    auto it = loaded.find(key);
    // A failed read is stored as well, as an empty list: a missing set warns once, and a file
    // added later is not seen until the next run.
    if (it == loaded.end()) it = loaded.emplace(key, ReadSet(root, setName)).first;
    return it->second;
}

std::filesystem::path LevelPictureSets::Root() {
    return engine::DataFolders::InstalledOr(
        "content/pictures", std::filesystem::path(TILEFALL_SOURCE_DIR) / "content" / "pictures");
}

}  // namespace tilefall
