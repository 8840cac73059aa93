/*
 * Keeps one texture at the size of the latest picture and offers it for drawing only while its
 * last upload succeeded.
 */
#include "frontend/SdlVideoSurface.h"

#include <string>

#include "engine/Log.h"

namespace tilefall {

SdlVideoSurface::~SdlVideoSurface() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void SdlVideoSurface::Show(const engine::VideoFrame& frame) {
    // An unusable frame changes nothing: the picture before it stays shown.
    if (!renderer_ || !frame.rgba || frame.width <= 0 || frame.height <= 0) return;
    if (!texture_ || frame.width != width_ || frame.height != height_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     frame.width, frame.height);
        if (!texture_) {
            engine::Log::Warning(std::string("video: no texture for the picture (") + SDL_GetError() + ")");
            // The texture is null here, so the next usable frame tries to create it again.
            width_ = height_ = 0;
            shown_ = false;
            return;
        }
        width_ = frame.width;
        height_ = frame.height;
    }
    shown_ = SDL_UpdateTexture(texture_, nullptr, frame.rgba, frame.pitch) == 0;
}

}  // namespace tilefall
