#pragma once
// Named picture sets of the daily picture levels ("English_LevelsPics"). A set is a text file
// <root>/<name>.txt listing one picture name per line; a picture is represented by its name.
#include <filesystem>
#include <string>
#include <vector>

namespace tilefall {

class LevelPictureSets {
  public:
    // An unknown or unreadable set is empty (with a warning line).
    static const std::vector<std::string>& Load(const std::string& setName);
    // Folder of the set files; defaults to the content folder's pictures/.
    static void SetRoot(std::filesystem::path root);
};

}  // namespace tilefall
