/*
 * Draws the engine's current scenes into an offscreen target and reads a rectangle of it back as
 * an RGB picture; it also writes and reads such pictures as image files. The drawing objects are
 * built on the first capture and reused by later ones. Saving and loading need none of them, only
 * the shared image library. Failures are reported as false or an empty optional.
 */
#include "frontend/SdlFrameCapture.h"

#include <SDL.h>

#include <string>

#include "engine/Engine.h"
#include "engine/FontService.h"
#include "engine/Log.h"
#include "frontend/CanvasRenderer.h"
#include "frontend/ImageLibrary.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlFontService.h"
#include "frontend/SpriteStore.h"
#include "frontend/UiRenderer.h"

namespace tilefall {

namespace {

// The match is case-sensitive and needs no dot: "shot.png" is written as PNG, while "shot.PNG"
// goes down the JPEG branch.
bool EndsInPng(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return name.size() >= 3 && name.compare(name.size() - 3, 3, "png") == 0;
}

}  // namespace

SdlFrameCapture::SdlFrameCapture(int screenWidth, int screenHeight)
    : width_(screenWidth), height_(screenHeight) {}

// Defaulted here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs their full definitions.
SdlFrameCapture::~SdlFrameCapture() = default;

bool SdlFrameCapture::Ready() {
    // A target that failed is kept too, so later captures fail at once and setup is not tried
    // again.
    if (target_) return target_->ok();
    // The engine's own font service is shared when it is the SDL one, which reuses its open faces;
    // with any other service a private one is made.
    auto* fonts = dynamic_cast<SdlFontService*>(&engine::FontService::Current());
    if (!fonts) {
        ownFonts_ = std::make_shared<SdlFontService>();
        fonts = ownFonts_.get();
    }
    target_ = std::make_unique<OffscreenRenderer>(width_, height_);
    if (!target_->ok()) return false;
    sprites_ = std::make_unique<SpriteStore>();
    // Each object is built from earlier ones, and the header declares the members in the same
    // order, so they are destroyed in reverse, users before what they use.
    canvas_ = std::make_unique<CanvasRenderer>(target_->renderer(), *fonts, sprites_.get());
    ui_ = std::make_unique<UiRenderer>(*canvas_);
    return true;
}

std::optional<engine::Picture> SdlFrameCapture::Capture(int startX, int startY, int width, int height) {
    if (!Ready()) {
        engine::Log::Error("screen capture: no offscreen renderer");
        return std::nullopt;
    }
    // The scenes are collected anew on each call, so the picture shows their state now and not the
    // frame last shown in the window.
    drawList_.Collect(engine::Engine::Instance().scenes());
    canvas_->Begin(SDL_Color{0, 0, 0, 255});
    ui_->Render(drawList_);
    canvas_->End();
    engine::Picture picture = target_->ReadRgb(startX, startY, width, height);
    if (picture.empty()) return std::nullopt;
    return picture;
}

bool SdlFrameCapture::Save(const engine::Picture& picture, const std::filesystem::path& file) {
    if (picture.empty()) return false;
    // The surface borrows the picture's bytes, so picture must outlive it, and freeing it leaves
    // them alone. SDL wants a non-const pointer, hence the cast. Rows are packed without padding:
    // 100 pixels make a pitch of 300.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgb.data()), picture.width,
                                           picture.height, 24, picture.width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        engine::Log::Error(std::string("picture: cannot hold the picture: ") + SDL_GetError());
        return false;
    }
    const ImageLibrary& images = ImageLibrary::Shared();
    // SDL_SetError returns -1, so a missing library takes the same failure path as a failed write
    // and its text appears in the log line below.
    const int result = !images.ok()      ? SDL_SetError("no picture library")
                       : EndsInPng(file) ? images.SavePNG(surface, file.c_str())
                                         : images.SaveJPG(surface, file.c_str(), 90);
    SDL_FreeSurface(surface);
    if (result != 0) {
        engine::Log::Error("picture: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

std::optional<engine::Picture> SdlFrameCapture::Load(const std::filesystem::path& file) {
    const ImageLibrary& images = ImageLibrary::Shared();
    SDL_Surface* loaded = images.ok() ? images.Load(file.c_str()) : nullptr;
    if (!loaded) {
        engine::Log::Warning("picture: cannot read " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    // Brings every source format to three bytes per pixel, as the picture stores them; any alpha
    // is dropped.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return std::nullopt;
    engine::Picture picture(rgb->w, rgb->h);
    // Copied row by row because SDL may pad its rows: 5 pixels take 15 bytes but a pitch of 16, so
    // one copy of the whole block would shift later rows.
    for (int y = 0; y < rgb->h; ++y)
        SDL_memcpy(picture.At(0, y), static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch,
                   static_cast<std::size_t>(rgb->w) * 3);
    SDL_FreeSurface(rgb);
    return picture;
}

}  // namespace tilefall
