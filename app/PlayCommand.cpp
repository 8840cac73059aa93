// `tilefall play` (and `tilefall` alone): the game in a window.
#include <cstdio>
#include <iostream>
#include <string>

#include "app/Commands.h"
#include "engine/Log.h"

#ifdef TILEFALL_WITH_SDL
#include <SDL.h>

#include <algorithm>

#include "frontend/CanvasRenderer.h"
#include "frontend/SdlAudioOutput.h"
#include "frontend/SdlFontService.h"
#include "frontend/SdlFrameLoop.h"
#include "frontend/SdlInput.h"
#include "frontend/SdlWindow.h"
#include "frontend/SpriteStore.h"
#endif

namespace tilefall {

namespace {
struct PlayOptions {
    double quitAfter = -1;
    std::string size = "540x960";
};
PlayOptions& Options() {
    static PlayOptions o;
    return o;
}

// "WxH" with both sides between 64 and 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &extra) != 3 || (x != 'x' && x != 'X'))
        return false;
    return width >= 64 && height >= 64 && width <= 8192 && height <= 8192;
}

#ifdef TILEFALL_WITH_SDL
// The start-up screen until the loading scene is built from the engine's UI tree: the game's
// colour, its name and the progress bar filling to 0.65 over the first two seconds.
void DrawLoadingScreen(CanvasRenderer& canvas, double seconds) {
    canvas.Rect(Placement::Box(0, 0, 1080, 1920), SDL_Color{0x24, 0x3B, 0x55, 255}, 0.f);
    canvas.Text(Placement::Box(0, 620, 1080, 200), "Tilefall", TextStyle{FontWeight::Bold, 150.f},
                SDL_Color{0xFF, 0xF4, 0xE0, 255});
    const Placement bar = Placement::Box(220, 1500, 640, 40);
    canvas.Rect(bar, SDL_Color{0xFF, 0xFF, 0xFF, 48}, 20.f);
    const float fill = static_cast<float>(std::min(0.65, 0.65 * seconds / 2.0));
    canvas.Rect(bar, SDL_Color{0xF2, 0xB1, 0x34, 255}, 20.f, Fill{fill});
}

int RunPlay(const PlayOptions& options) {
    int width = 0, height = 0;
    if (!ParseSize(options.size, width, height)) {
        std::cerr << "tilefall play: --size wants WIDTHxHEIGHT (64 to 8192 each), got \"" << options.size
                  << "\"\n";
        return 2;
    }
    SdlWindow window(width, height, "Tilefall");
    if (!window.ok()) {
        std::cerr << "tilefall play: " << window.error() << "\n";
        return 1;
    }
    SdlFontService fonts;
    SpriteStore sprites;
    CanvasRenderer canvas(window.renderer(), fonts, &sprites);
    SdlAudioOutput audio;
    SdlInput input;
    SdlFrameLoop loop(window, canvas, input);

    const Uint64 start = SDL_GetTicks64();
    auto seconds = [start] { return static_cast<double>(SDL_GetTicks64() - start) / 1000.0; };
    FrameHooks hooks;
    hooks.needsRedraw = [&] { return seconds() < 2.1; };
    hooks.draw = [&](CanvasRenderer& c) { DrawLoadingScreen(c, seconds()); };
    const LoopFigures figures = loop.Run(hooks, options.quitAfter);
    engine::Log::Info("play: " + std::to_string(figures.framesDrawn) + " frames drawn, at most " +
                      std::to_string(figures.maxDrawCalls) + " draw calls a frame");
    return 0;
}
#endif
}  // namespace

int RunDefaultPlay() {
#ifdef TILEFALL_WITH_SDL
    const int code = RunPlay(Options());
    SDL_Quit();
    return code;
#else
    std::cerr << "tilefall play: this build has no window (built without SDL)\n";
    return 1;
#endif
}

void AddPlayCommand(CLI::App& app) {
    CLI::App* play = app.add_subcommand("play", "Play the game in a window");
    play->add_option("--quit-after", Options().quitAfter, "Close the game cleanly after S seconds");
    play->add_option("--size", Options().size, "Window size in pixels, WIDTHxHEIGHT (default 540x960)");
    play->callback([] { CommandExitCode() = RunDefaultPlay(); });
}

}  // namespace tilefall
