#pragma once
// Screen capture without a display: the current frame's draw list painted as flat boxes in each
// graphic's colour (enough to see what a frame holds), and pictures "saved" into memory only.
// Tests read what it captured and saved.
#include <map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/FrameCapture.h"

namespace engine {

class HeadlessFrameCapture final : public FrameCapture {
  public:
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    std::optional<Picture> Capture(int startX, int startY, int width, int height) override;
    bool Save(const Picture& picture, const std::filesystem::path& file) override;
    std::optional<Picture> Load(const std::filesystem::path& file) override;

    // What the last capture drew, in draw order (graphics, canvas colours with their opacity).
    std::vector<DrawItem> lastFrame;
    int captures = 0;
    std::map<std::filesystem::path, Picture> saved;
    // Pictures that Load gives back by path.
    std::map<std::filesystem::path, Picture> files;

  private:
    DrawList drawList_;
};

}  // namespace engine
