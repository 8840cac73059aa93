/*
 * Keeps the process-wide video surface in a function-local static made on first use, and
 * implements the headless surface, which copies each frame into memory.
 */
#include "engine/VideoSurface.h"

#include <cstring>

#include "engine/HeadlessVideoSurface.h"

namespace engine {

namespace {
std::shared_ptr<VideoSurface>& Slot() {
    static std::shared_ptr<VideoSurface> surface = std::make_shared<HeadlessVideoSurface>();
    return surface;
}
}  // namespace

VideoSurface& VideoSurface::Current() {
    return *Slot();
}

void VideoSurface::Set(std::shared_ptr<VideoSurface> surface) {
    // Replacing the surface drops this slot's ownership, so a reference from Current() should not
    // be kept across a Set.
    Slot() = surface ? std::move(surface) : std::make_shared<HeadlessVideoSurface>();
}

void HeadlessVideoSurface::Show(const VideoFrame& frame) {
    if (!frame.rgba || frame.width <= 0 || frame.height <= 0) return;
    // Rows are stored tightly packed, while the source advances by `pitch`, which may include
    // padding.
    const std::size_t row = static_cast<std::size_t>(frame.width) * 4;
    pixels_.resize(row * static_cast<std::size_t>(frame.height));
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(pixels_.data() + row * static_cast<std::size_t>(y),
                    frame.rgba + static_cast<std::ptrdiff_t>(frame.pitch) * y, row);
    width_ = frame.width;
    height_ = frame.height;
    ++framesShown_;
}

void HeadlessVideoSurface::Clear() {
    // Only the size is reset; the pixel buffer and the count of frames stay.
    width_ = height_ = 0;
}

}  // namespace engine
