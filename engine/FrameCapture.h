#pragma once
// Screen capture and picture files, as the device gives them. The process-wide instance starts
// as a HeadlessFrameCapture (draws flat shapes, keeps pictures in memory); the front end installs
// one that draws with the real renderer and writes PNG and JPEG files.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Picture.h"

namespace engine {

class FrameCapture {
  public:
    virtual ~FrameCapture() = default;

    // The screen's size in pixels (the whole frame that Capture reads).
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // Reads the rectangle (pixels from the top left) of the current frame of Engine::Instance()
    // into a new picture; nothing when it cannot.
    virtual std::optional<Picture> Capture(int startX, int startY, int width, int height) = 0;
    // Encodes the picture as PNG when the file name ends in "png", JPEG otherwise.
    virtual bool Save(const Picture& picture, const std::filesystem::path& file) = 0;
    // A picture file (PNG, JPEG, SVG) read into memory.
    virtual std::optional<Picture> Load(const std::filesystem::path& file) = 0;

    static FrameCapture& Current();
    // nullptr puts the headless capture back.
    static void Set(std::shared_ptr<FrameCapture> capture);
};

}  // namespace engine
