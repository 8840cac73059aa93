#pragma once
// A video surface without a screen: keeps a copy of the last picture (its buffer reused while the
// size stays) and counts the pictures shown, for tests and tools.
#include <cstdint>
#include <vector>

#include "engine/VideoSurface.h"

namespace engine {

class HeadlessVideoSurface final : public VideoSurface {
  public:
    void Show(const VideoFrame& frame) override;
    void Clear() override;

    int width() const { return width_; }
    int height() const { return height_; }
    int framesShown() const { return framesShown_; }
    // The last picture's pixels, RGBA rows without padding.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  private:
    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    int framesShown_ = 0;
};

}  // namespace engine
