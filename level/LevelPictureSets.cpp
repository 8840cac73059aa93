#include "level/LevelPictureSets.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include "engine/Log.h"

namespace tilefall {

namespace {

struct Sets {
    std::filesystem::path root = std::filesystem::path(TILEFALL_SOURCE_DIR) / "content" / "pictures";
    std::map<std::string, std::vector<std::string>> loaded;
};

Sets& State() {
    static Sets sets;
    return sets;
}

// Set names come from language names: letters, digits and "_" only, so a name never leaves the folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::vector<std::string> ReadSet(const std::string& setName) {
    std::vector<std::string> names;
    if (!IsPlainName(setName)) {
        engine::Log::Warning("Pictures: the set name \"" + setName +
                             "\" is not a plain name; the set is empty");
        return names;
    }
    const auto file = State().root / (setName + ".txt");
    std::ifstream in(file);
    if (!in) {
        engine::Log::Warning("Pictures: no picture set " + setName + " (" + file.string() + ")");
        return names;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        names.push_back(line);
    }
    return names;
}

}  // namespace

const std::vector<std::string>& LevelPictureSets::Load(const std::string& setName) {
    auto& loaded = State().loaded;
    auto it = loaded.find(setName);
    if (it == loaded.end()) it = loaded.emplace(setName, ReadSet(setName)).first;
    return it->second;
}

void LevelPictureSets::SetRoot(std::filesystem::path root) {
    State().root = std::move(root);
    State().loaded.clear();
}

}  // namespace tilefall
