#pragma once
// For `tilefall shot --menu game --share FILE`: the sharing prompt switches the share button on,
// the button is pressed, and the story's captured screen (written into a scratch folder) is
// copied to FILE once the story went to the sharing facility.
#include <filesystem>

namespace tilefall {

class HeadlessGame;

class ShareShot {
  public:
    // False when the button is not on the screen or nothing was captured.
    static bool Share(HeadlessGame& game, const std::filesystem::path& scratch,
                      const std::filesystem::path& file);
};

}  // namespace tilefall
