#pragma once
// Named picture sets of the daily picture levels ("English_LevelsPics"). A set is a text file
// <root>/<name>.txt listing one picture name per line; a picture is represented by its name. Each
// file is read once; what was read does not change.
#include <filesystem>
#include <string>
#include <vector>

namespace tilefall {

class LevelPictureSets {
  public:
    // A set of the content folder's pictures/ (or of `root`). An unknown or unreadable set is
    // empty (with a warning line).
    static const std::vector<std::string>& Load(const std::string& setName);
    static const std::vector<std::string>& Load(const std::filesystem::path& root,
                                                const std::string& setName);
    // The content folder's pictures/.
    static std::filesystem::path Root();
};

}  // namespace tilefall
