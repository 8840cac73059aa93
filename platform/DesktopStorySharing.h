#pragma once
// Sharing on a desktop: there is no photo app to post to, so the folder holding the saved picture
// opens in the desktop's file manager (xdg-open, started directly with a fixed argument list).
// Only pictures in the game's data folder are shown.
#include <filesystem>
#include <vector>

#include <sys/types.h>

#include "platform/StorySharing.h"

namespace platform {

class DesktopStorySharing final : public StorySharing {
  public:
    explicit DesktopStorySharing(std::filesystem::path dataFolder);
    ~DesktopStorySharing() override;
    DesktopStorySharing(const DesktopStorySharing&) = delete;
    DesktopStorySharing& operator=(const DesktopStorySharing&) = delete;

    void Share(const StoryRequest& request, const Completion& done) override;

  private:
    void ReapChildren();

    std::filesystem::path dataFolder_;
    std::vector<pid_t> children_;
};

}  // namespace platform
