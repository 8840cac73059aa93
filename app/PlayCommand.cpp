// `tilefall play` (and `tilefall` alone): the game in a window.
#include <cstdio>
#include <iostream>
#include <string>

#include "app/Commands.h"
#include "engine/Log.h"

#ifdef TILEFALL_WITH_SDL
#include <SDL.h>

#include <future>
#include <memory>

#include "app/GameSession.h"
#include "app/GameWorld.h"
#include "app/WindowAppServices.h"
#include "app/WindowInput.h"
#include "engine/AudioOutput.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/FontService.h"
#include "engine/FrameCapture.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/SystemClock.h"
#include "engine/VideoSurface.h"
#include "frontend/CanvasRenderer.h"
#include "frontend/FrameFigures.h"
#include "frontend/ImageLibrary.h"
#include "frontend/SdlAudioOutput.h"
#include "frontend/SdlFontService.h"
#include "frontend/SdlFrameCapture.h"
#include "frontend/SdlFrameLoop.h"
#include "frontend/SdlInput.h"
#include "frontend/SdlVideoSurface.h"
#include "frontend/SdlWindow.h"
#include "frontend/SpriteStore.h"
#include "frontend/UiRenderer.h"
#include "frontend/Viewport.h"
#include "platform/DbusNotificationPopup.h"
#include "platform/DesktopReachability.h"
#include "platform/DesktopStorySharing.h"
#endif

namespace tilefall {

namespace {
// The defaults are those of a run without arguments. An empty data or screenshot text means that
// the option was not given.
struct PlayOptions {
    double quitAfter = -1;
    std::string size = "540x960";
    std::string lang;
    std::string data;
    std::string screenshot;
};

#ifdef TILEFALL_WITH_SDL
// "WxH" with both sides between 64 and 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    // The second %c catches trailing text: "540x960" converts three items and passes, "540x960p"
    // converts four and "540x" two, and both fail.
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &extra) != 3 || (x != 'x' && x != 'X'))
        return false;
    return width >= 64 && height >= 64 && width <= 8192 && height <= 8192;
}

// Returns 0 after a normal close, 1 when the window or the session cannot be made and 2 for a bad
// size. The order of the locals matters, since they are destroyed in reverse: what the window's
// renderer made must go before the window.
int RunPlay(const PlayOptions& options) {
    int width = 0, height = 0;
    if (!ParseSize(options.size, width, height)) {
        std::cerr << "tilefall play: --size wants WIDTHxHEIGHT (64 to 8192 each), got \"" << options.size
                  << "\"\n";
        return 2;
    }
    GameSession session;  // declared before the engine: the scenes use its world
    auto fonts = std::make_shared<SdlFontService>();
    // Set before the second thread starts, so the preparation there already finds a font service.
    engine::FontService::Set(fonts);
    SpriteStore sprites;
    GameSession::Options sessionOptions;
    sessionOptions.language = options.lang;
    if (!options.data.empty()) sessionOptions.dataDir = options.data;
    // Opening the window (the display connection, the GL driver) is most of the wait before the
    // first frame; the player's store, the content and the world are made meanwhile on a
    // second thread, which also draws the picture the loading screen opens on. Nothing below
    // touches the session or the sprites until it has finished.
    std::string error;
    // The lambda captures by reference, so the session, the sprites and the error text are
    // declared before the future. The destructor of a future from std::async waits for its thread,
    // so an early return below cannot leave the thread running on destroyed locals.
    auto prepared = std::async(std::launch::async, [&] {
        if (!session.Prepare(sessionOptions, error)) return false;
        const std::string picture = session.LoadingPicture();
        // Worked out from the requested size, because the window may not exist yet.
        const Viewport screen = Viewport::Fit(width, height);
        // The result is dropped on purpose: the call is there to have the picture made at this
        // size before the first draw asks for it.
        if (!picture.empty()) sprites.Get(picture, screen.canvasPixelWidth(), screen.canvasPixelHeight());
        return true;
    });
    SdlWindow window(width, height, "Tilefall");
    if (!window.ok()) {
        std::cerr << "tilefall play: " << window.error() << "\n";
        engine::FontService::Set(nullptr);
        return 1;
    }
    // The engine runs on the system's clock here.
    engine::Engine engine(std::make_unique<engine::SystemClock>());
    auto audio = std::make_shared<SdlAudioOutput>();
    engine::AudioOutput::Set(audio);
    CanvasRenderer canvas(window.renderer(), *fonts, &sprites);
    auto video = std::make_shared<SdlVideoSurface>(window.renderer());
    engine::VideoSurface::Set(video);
    UiRenderer ui(canvas, video.get());
    SdlInput input;
    SdlFrameLoop loop(window, canvas, input);

    // Waits for the second thread and takes its result. Only after this may this thread read the
    // error text or use the session and the sprites.
    if (!prepared.get()) {
        std::cerr << "tilefall play: " << error << "\n";
        return 1;
    }
    // From here to Launch the world gets its services. They are set first so that the scenes find
    // them in place when they start.
    engine::AppServices::Set(std::make_shared<WindowAppServices>());
    session.world().reachability = platform::DesktopReachability::FromEnvironment();
    session.UseBackend(platform::BackendSettings::FromEnvironment());
    // The desktop's own services: reminders on its notification service, the shared picture's
    // folder opened in its file manager, the screen captured at the phone canvas's size.
    session.world().notifications->SetPopup(std::make_shared<platform::DbusNotificationPopup>());
    session.world().sharing = std::make_shared<platform::DesktopStorySharing>(session.dataDir());
    // The capture size is fixed at 1080 by 1920 and does not follow --size.
    engine::FrameCapture::Set(std::make_shared<SdlFrameCapture>(1080, 1920));
    session.Launch(engine, platform::RemoteConfigSettings::FromEnvironment());

    engine::DrawList drawList;
    FrameHooks hooks;
    // The hooks hold references to locals of this function, so they may be called only while it
    // runs, which Run below ensures.
    hooks.input = [&engine](SdlInput& in) { WindowInput::Feed(engine, in); };
    hooks.step = [&engine, &input] {
        engine.Frame();
        // Follows the text inputs after the frame, so it sees the state which that frame has just
        // left.
        WindowInput::FollowTextInputs(engine, input);
    };
    // TILEFALL_FORCE_REDRAW=1 (for scripts/bench-frame): a frame every loop, figures at the end.
    const bool forced = FrameFigures::ForcedRedraw();
    FrameFigures frameFigures;
    // Without the forced mode, the engine decides whether it is busy and the renderer whether a
    // redraw is due, so an idle screen need not be drawn again. The forced mode answers yes to
    // both.
    hooks.busy = [&engine, forced] { return forced || engine.IsBusy(); };
    hooks.needsRedraw = [forced] { return forced || engine::Renderer::NeedsRedraw(); };
    hooks.draw = [&](CanvasRenderer&) {
        // The list is collected anew from the engine's scenes for each draw, then rendered.
        drawList.Collect(engine.scenes());
        ui.Render(drawList);
    };
    hooks.presented = [&frameFigures, &canvas, forced] {
        // Told in both modes; only the figures after it belong to the forced mode.
        engine::Renderer::Presented();
        if (!forced) return;
        frameFigures.Presented();
        const Viewport& v = canvas.viewport();
        // Sets the pixels filled against the output's area, 518,400 for an output of 540 by 960.
        // The cast makes the product a floating-point one.
        frameFigures.NoteFill(canvas.stats().pixelsFilled, double(v.outputWidth()) * v.outputHeight());
    };
    // --screenshot: the last frame drawn is kept and written as a PNG when the game closes.
    SDL_Surface* shot = nullptr;
    if (!options.screenshot.empty())
        hooks.drawn = [&] {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(window.renderer(), &w, &h);
            // The surface is made on the first call and made again only when the output size
            // changes, for example after the window is resized. Freeing a null surface does
            // nothing in SDL.
            if (!shot || shot->w != w || shot->h != h) {
                SDL_FreeSurface(shot);
                shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            }
            // Any frame may turn out to be the last, so each call overwrites the copy before it.
            // If the surface could not be made, the frame is skipped.
            if (shot)
                SDL_RenderReadPixels(window.renderer(), nullptr, shot->format->format, shot->pixels,
                                     shot->pitch);
        };
    // Blocks until the game closes. Without --quit-after the limit passed on is -1.
    const LoopFigures figures = loop.Run(hooks, options.quitAfter);
    // The engine is told of the quit while the audio, font and video services are still set, so
    // code that runs on quitting can use them.
    engine.ApplicationQuit();
    engine::FrameCapture::Set(nullptr);
    if (shot) {
        const ImageLibrary& images = ImageLibrary::Shared();
        // A failed write is logged but does not change the exit code.
        if (!images.ok() || images.SavePNG(shot, options.screenshot.c_str()) != 0)
            engine::Log::Error("play: cannot write " + options.screenshot + ": " + IMG_GetError());
        SDL_FreeSurface(shot);
    }
    if (forced) frameFigures.Report();
    engine::AudioOutput::Set(nullptr);
    engine::FontService::Set(nullptr);
    engine::VideoSurface::Set(nullptr);  // its texture goes before the window's renderer
    engine::Log::Info("play: " + std::to_string(figures.framesDrawn) + " frames drawn, at most " +
                      std::to_string(figures.maxDrawCalls) + " draw calls a frame");
    return 0;
}
#endif

// The one entry for both commands, present in builds with and without SDL, so the registration
// below needs no conditions.
int RunPlayCommand(const PlayOptions& options) {
#ifdef TILEFALL_WITH_SDL
    const int code = RunPlay(options);
    // Called only after RunPlay has returned, when its window, renderer and surfaces are already
    // destroyed; they need SDL to be still running.
    SDL_Quit();
    return code;
#else
    (void)options;
    std::cerr << "tilefall play: this build has no window (built without SDL)\n";
    return 1;
#endif
}
}  // namespace

// Takes the same path as the play command with no options given.
int RunDefaultPlay() {
    return RunPlayCommand(PlayOptions{});
}

void AddPlayCommand(CLI::App& app, int& exitCode) {
    // Shared because the parser fills these fields and runs the callback after this function has
    // returned; the callback's copy keeps them alive.
    auto options = std::make_shared<PlayOptions>();
    CLI::App* play = app.add_subcommand("play", "Play the game in a window");
    play->add_option("--quit-after", options->quitAfter, "Close the game cleanly after S seconds");
    play->add_option("--size", options->size, "Window size in pixels, WIDTHxHEIGHT (default 540x960)");
    play->add_option("--lang", options->lang,
                     "Interface language (name or code; default the one chosen last, else the first)");
    play->add_option("--data", options->data,
                     "Data folder (default $XDG_DATA_HOME/tilefall or ~/.local/share/tilefall)");
    play->add_option("--screenshot", options->screenshot,
                     "Write the last frame shown to this PNG file on exit");
    // The exit code is held by reference, so the caller's variable must outlive the parsing.
    play->callback([options, &exitCode] { exitCode = RunPlayCommand(*options); });
}

}  // namespace tilefall
