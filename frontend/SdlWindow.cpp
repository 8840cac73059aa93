/*
 * Opens video, window and renderer in that order, stopping at the first failure with a reason in
 * error_. A failed constructor still leaves an object the destructor can undo, since each step is
 * recorded in its own member. Callers test ok(), which is true only once a renderer exists.
 */
#include "frontend/SdlWindow.h"

#include "engine/Log.h"
#include "frontend/LeakCheckPause.h"

namespace tilefall {

namespace {
// SDL falls back to its window-less drivers when no display is reachable; the game only uses
// them when asked for by name.
bool DisplaylessDriver() {
    const char* current = SDL_GetCurrentVideoDriver();
    if (!current) return true;
    const std::string name = current;
    // Either driver is accepted when SDL_VIDEODRIVER is set, as in a run without a screen.
    return (name == "offscreen" || name == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}
}  // namespace

SdlWindow::SdlWindow(int width, int height, const std::string& title) {
#ifdef __linux__
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        error_ = "no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return;
    }
#endif
    LeakCheckPause paused;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("no display available (") + SDL_GetError() + ")";
        return;
    }
    // Set as soon as SDL is up, so the destructor shuts it down even if a later step fails.
    video_ = true;
    if (DisplaylessDriver()) {
        error_ = "no display available (SDL found no video device)";
        return;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = std::string("cannot open a window (") + SDL_GetError() + ")";
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        engine::Log::Info(std::string("window: no accelerated renderer (") + SDL_GetError() +
                          "), drawing in software");
        // The software renderer is tried only after the accelerated one fails, and vsync is not
        // requested for it.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error_ = std::string("cannot create a renderer (") + SDL_GetError() + ")";
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Read back from the renderer, because the one obtained may lack vsync.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlWindow::~SdlWindow() {
    // Released in reverse order of creation, as the renderer draws into the window.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

float SdlWindow::pixelRatio() const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Falls back to 1 when either size is unknown; otherwise 2160 output pixels over a 1080-wide
    // window give 2.
    if (!renderer_ || ww <= 0 || SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0) return 1.f;
    return static_cast<float>(pw) / static_cast<float>(ww);
}

}  // namespace tilefall
