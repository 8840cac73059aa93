/*
 * Draws through SDL's software renderer into a 32-bit surface in memory and hands the result back
 * as one pixel, an RGB block or a PNG file. The constructor makes the surface, then the renderer
 * over it; when either fails, renderer_ stays null and the readers return empty results. Each
 * reader flushes first, because the surface shows only commands already carried out.
 */
#include "frontend/OffscreenRenderer.h"

#include <string>

#include "engine/Log.h"
#include "frontend/ImageLibrary.h"

namespace tilefall {

OffscreenRenderer::OffscreenRenderer(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) engine::Log::Error(std::string("offscreen: cannot create a renderer: ") + SDL_GetError());
}

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer draws into the surface, so it has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Color OffscreenRenderer::PixelAt(int x, int y) const {
    if (!renderer_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    SDL_RenderFlush(renderer_);
    // pitch counts bytes and may exceed w * 4, so the row is found in bytes before 32-bit pixels
    // are indexed.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

engine::Picture OffscreenRenderer::ReadRgb(int x, int y, int width, int height) const {
    if (!renderer_) return {};
    SDL_RenderFlush(renderer_);
    SDL_Rect area{x, y, width, height}, whole{0, 0, surface_->w, surface_->h}, clipped;
    // The result can be smaller than asked: 10 columns from x = -4 leave 6.
    if (!SDL_IntersectRect(&area, &whole, &clipped)) return {};
    engine::Picture picture(clipped.w, clipped.h);
    if (SDL_RenderReadPixels(renderer_, &clipped, SDL_PIXELFORMAT_RGB24, picture.rgb.data(), clipped.w * 3) !=
        0) {
        engine::Log::Error(std::string("offscreen: cannot read the frame: ") + SDL_GetError());
        return {};
    }
    return picture;
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file) const {
    if (!renderer_) return false;
    SDL_RenderFlush(renderer_);
    const ImageLibrary& images = ImageLibrary::Shared();
    if (!images.ok() || images.SavePNG(surface_, file.c_str()) != 0) {
        engine::Log::Error("offscreen: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace tilefall
