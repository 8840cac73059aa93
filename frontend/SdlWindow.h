#pragma once
// The game window: resizable, portrait by default, with a vsync renderer (software when no
// accelerated one is available). Opening fails cleanly when there is no display.
#include <SDL.h>

#include <string>

namespace tilefall {

class SdlWindow {
  public:
    SdlWindow(int width, int height, const std::string& title);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // Why the window did not open.
    const std::string& error() const { return error_; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool vsync() const { return vsync_; }
    // Output pixels per window coordinate (above 1 on high-density screens).
    float pixelRatio() const;

  private:
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    std::string error_;
};

}  // namespace tilefall
