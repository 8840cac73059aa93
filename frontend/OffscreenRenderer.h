#pragma once
// An SDL software renderer drawing into a surface: no window, no display. Used for screenshots
// (PNG files) and for tests that look at pixels.
#include <SDL.h>

#include <filesystem>

#include "engine/Picture.h"

namespace tilefall {

class OffscreenRenderer {
  public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

    // Both finish the drawing queued so far first.
    SDL_Color PixelAt(int x, int y) const;
    bool SavePng(const std::filesystem::path& file) const;
    // The rectangle (pixels from the top left, clipped to the surface) as 24-bit RGB.
    engine::Picture ReadRgb(int x, int y, int width, int height) const;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace tilefall
