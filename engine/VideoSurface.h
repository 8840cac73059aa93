#pragma once
// Where the pictures of a playing video go: the frame thread hands each new picture over (RGBA,
// rows of `pitch` bytes), the surface keeps it until the next one. The process-wide surface starts
// as a HeadlessVideoSurface; the front end installs one that keeps an SDL texture. An Image whose
// sprite is kSprite draws the surface's picture.
#include <cstdint>
#include <memory>

namespace engine {

struct VideoFrame {
    int width = 0;
    int height = 0;
    int pitch = 0;
    const std::uint8_t* rgba = nullptr;
};

class VideoSurface {
  public:
    static constexpr const char* kSprite = "video:surface";

    virtual ~VideoSurface() = default;
    // Takes the frame's picture (copied or uploaded before returning).
    virtual void Show(const VideoFrame& frame) = 0;
    // Forgets the picture (the video ended).
    virtual void Clear() = 0;

    static VideoSurface& Current();
    static void Set(std::shared_ptr<VideoSurface> surface);
};

}  // namespace engine
