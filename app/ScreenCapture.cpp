/*
 * Draws the engine's scenes into an offscreen target: Render collects them into the draw list,
 * plays that through the canvas and records the draw calls, and Save renders and then writes the
 * target as a PNG. The constructor builds the chain of target, canvas, video surface and UI
 * renderer in that order, as each part uses earlier ones. A build without SDL keeps the same
 * interface with stubs that report failure.
 */
#include "app/ScreenCapture.h"

#include "engine/Log.h"

#ifdef TILEFALL_WITH_SDL
#include <SDL.h>

#include <algorithm>
#include <system_error>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/FontService.h"
#include "engine/Log.h"
#include "engine/VideoSurface.h"
#include "frontend/CanvasRenderer.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlFontService.h"
#include "frontend/SdlVideoSurface.h"
#include "frontend/SpriteStore.h"
#include "frontend/UiRenderer.h"
#endif

namespace tilefall {

#ifdef TILEFALL_WITH_SDL
namespace {
// The real fonts when the engine's font slot holds them.
SdlFontService* InstalledFonts() {
    // The cast gives null for another kind of font service, so the result doubles as the test.
    return dynamic_cast<SdlFontService*>(&engine::FontService::Current());
}
}  // namespace

void ScreenCapture::InstallFonts() {
    if (InstalledFonts()) return;
    auto fonts = std::make_shared<SdlFontService>();
    if (fonts->ok()) {
        engine::FontService::Set(std::move(fonts));
    } else {
        engine::Log::Warning("screen capture: no fonts found; texts are measured with fixed metrics");
    }
}

ScreenCapture::ScreenCapture(int width, int height) {
    InstallFonts();
    SdlFontService* fonts = InstalledFonts();
    if (!fonts) {
        // The canvas needs this very type, so a private service stands in; it is not put into the
        // engine's slot.
        ownFonts_ = std::make_shared<SdlFontService>();
        fonts = ownFonts_.get();
    }
    target_ = std::make_unique<OffscreenRenderer>(width, height);
    sprites_ = std::make_unique<SpriteStore>();
    canvas_ = std::make_unique<CanvasRenderer>(target_->renderer(), *fonts, sprites_.get());
    video_ = std::make_shared<SdlVideoSurface>(target_->renderer());
    engine::VideoSurface::Set(video_);
    ui_ = std::make_unique<UiRenderer>(*canvas_, video_.get());
}

ScreenCapture::~ScreenCapture() {
    // Another capture may have put its own surface into the slot since; that one must stay.
    if (&engine::VideoSurface::Current() == video_.get()) engine::VideoSurface::Set(nullptr);
}

bool ScreenCapture::Render(engine::Engine& engine) {
    if (!target_->ok()) return false;
    drawList_.Collect(engine.scenes());
    canvas_->Begin(SDL_Color{0, 0, 0, 255});
    ui_->Render(drawList_);
    canvas_->End();
    lastDrawCalls_ = canvas_->stats().drawCalls;
    maxDrawCalls_ = std::max(maxDrawCalls_, lastDrawCalls_);
    return true;
}

bool ScreenCapture::Save(engine::Engine& engine, const std::filesystem::path& file) {
    if (!Render(engine)) {
        engine::Log::Error("screen capture: no offscreen renderer");
        return false;
    }
    std::error_code ec;
    // A bare file name has no folder to make. An error here is not reported on its own: the write
    // below then fails and is logged.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!target_->SavePng(file)) {
        engine::Log::Error("screen capture: cannot write " + file.string());
        return false;
    }
    return true;
}

#else
// A build without SDL has no renderer: figures stay zero and no picture is written.
class CanvasRenderer {};
class OffscreenRenderer {};
class SpriteStore {};
class UiRenderer {};
class SdlVideoSurface {};

void ScreenCapture::InstallFonts() {}
ScreenCapture::ScreenCapture(int, int) {}
// Destroying the unique_ptr members needs complete types, which is what the empty classes above
// provide.
ScreenCapture::~ScreenCapture() = default;
bool ScreenCapture::Render(engine::Engine&) {
    return false;
}
bool ScreenCapture::Save(engine::Engine&, const std::filesystem::path&) {
    engine::Log::Error("screen capture: this build has no renderer (built without SDL)");
    return false;
}
#endif

}  // namespace tilefall
