#include "frontend/SdlFrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "frontend/CanvasRenderer.h"
#include "frontend/LeakCheckPause.h"
#include "frontend/SdlInput.h"
#include "frontend/SdlWindow.h"

namespace tilefall {

namespace {
constexpr Uint64 kFrameMs = 16;
// While idle the loop still steps the game at least this often, without drawing: the engine counts
// a longer gap between two frames as a hitch and advances the game clock by at most
// Engine::kMaxDeltaTime, so waiting longer would slow every timer on the game clock (an advert's
// countdown, a toast's stay) behind the wall clock.
constexpr int kIdleWaitMs = 250;
static_assert(kIdleWaitMs / 1000.0 < engine::Engine::kMaxDeltaTime * 0.9,
              "an idle wake-up must come before the engine counts the gap as a hitch");
}  // namespace

SdlFrameLoop::SdlFrameLoop(SdlWindow& window, CanvasRenderer& renderer, SdlInput& input)
    : window_(window), renderer_(renderer), input_(input) {}

// Handles pending events (waiting up to waitMs for the first when `wait`); false on quit.
bool SdlFrameLoop::Pump(const FrameHooks& hooks, bool wait, int waitMs, bool& dirty) {
    SDL_Event e;
    auto next = [&e](bool waiting, int ms) {
        LeakCheckPause paused;
        return (waiting ? SDL_WaitEventTimeout(&e, std::max(ms, 1)) : SDL_PollEvent(&e)) != 0;
    };
    bool have = next(wait, waitMs);
    while (have) {
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
             e.window.event == SDL_WINDOWEVENT_RESTORED))
            dirty = true;
        // Every change is handed on as it comes: a tap pressed and released between two frames
        // must reach the game as a press and a release, not as its final state only.
        if (input_.Handle(e, renderer_.viewport(), window_.pixelRatio())) {
            dirty = true;
            if (hooks.input) hooks.input(input_);
        }
        have = next(false, 0);
    }
    return !input_.quitRequested();
}

LoopFigures SdlFrameLoop::Run(const FrameHooks& hooks, double quitAfterSeconds) {
    LoopFigures figures;
    const Uint64 start = SDL_GetTicks64();
    const Uint64 quitAt = quitAfterSeconds >= 0 ? start + static_cast<Uint64>(quitAfterSeconds * 1000.0) : 0;
    bool dirty = true;
    bool busy = true;
    bool settling = false;  // one more frame after a drawn one, for layout that follows a change
    while (true) {
        const Uint64 loopStart = SDL_GetTicks64();
        if (quitAt && loopStart >= quitAt) break;
        int waitMs = kIdleWaitMs;
        if (quitAt) waitMs = static_cast<int>(std::min<Uint64>(quitAt - loopStart, kIdleWaitMs));
        if (!Pump(hooks, !busy && !dirty && !settling, waitMs, dirty)) break;
        settling = false;
        ++figures.loops;
        if (hooks.step) hooks.step();
        busy = hooks.busy && hooks.busy();
        if (dirty || (hooks.needsRedraw && hooks.needsRedraw())) {
            renderer_.Begin(SDL_Color{0, 0, 0, 255});
            if (hooks.draw) hooks.draw(renderer_);
            renderer_.End();
            if (hooks.drawn) hooks.drawn();
            {
                LeakCheckPause paused;
                SDL_RenderPresent(window_.renderer());
            }
            if (hooks.presented) hooks.presented();
            dirty = false;
            settling = true;
            ++figures.framesDrawn;
            figures.lastDrawCalls = renderer_.stats().drawCalls;
            figures.maxDrawCalls = std::max(figures.maxDrawCalls, figures.lastDrawCalls);
            if (figures.firstFrameMs < 0) {
                figures.firstFrameMs = static_cast<double>(SDL_GetTicks64() - start);
                engine::Log::Info("play: first frame on screen after " +
                                  std::to_string(static_cast<int>(figures.firstFrameMs)) + " ms, " +
                                  std::to_string(figures.lastDrawCalls) + " draw calls");
            }
        }
        // A frame far quicker than a vsync interval means vsync is not pacing us (it is missing or
        // ignored, as on virtual displays): keep to about 60 frames a second while busy.
        const Uint64 spent = SDL_GetTicks64() - loopStart;
        if (busy && spent < kFrameMs / 2) SDL_Delay(static_cast<Uint32>(kFrameMs - spent));
    }
    return figures;
}

}  // namespace tilefall
