#pragma once
// The video surface of a renderer: each picture is uploaded into one streaming SDL texture, made
// again only when the picture's size changes. UiRenderer draws it where an Image's sprite is
// engine::VideoSurface::kSprite.
#include <SDL.h>

#include "engine/VideoSurface.h"

namespace tilefall {

class SdlVideoSurface final : public engine::VideoSurface {
  public:
    explicit SdlVideoSurface(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlVideoSurface() override;
    SdlVideoSurface(const SdlVideoSurface&) = delete;
    SdlVideoSurface& operator=(const SdlVideoSurface&) = delete;

    void Show(const engine::VideoFrame& frame) override;
    void Clear() override { shown_ = false; }

    // The texture holding the last picture, or null when none is shown.
    SDL_Texture* texture() const { return shown_ ? texture_ : nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool shown_ = false;
};

}  // namespace tilefall
