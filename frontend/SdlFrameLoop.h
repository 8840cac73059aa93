#pragma once
// The window's main loop: gathers input, steps the game, and draws only when something changed.
// While nothing moves it sleeps in SDL_WaitEventTimeout until input (or the quit time) arrives,
// waking a few times a second to step the game (not to draw), so that the game clock keeps up with
// the wall clock.
#include <functional>

namespace tilefall {

class CanvasRenderer;
class SdlInput;
class SdlWindow;

struct FrameHooks {
    // Input changed (pointer moved, pressed, released, or back key): once per event, in order.
    std::function<void(SdlInput&)> input;
    // One game frame on the real clock.
    std::function<void()> step;
    // The game wants frames without input (a routine, an animation, a scene load).
    std::function<bool()> busy;
    // Something visual changed since the last frame presented.
    std::function<bool()> needsRedraw;
    // Draws the frame between the renderer's Begin and End.
    std::function<void(CanvasRenderer&)> draw;
    // The frame is drawn and about to be shown (the renderer's output can be read now).
    std::function<void()> drawn;
    // The frame is on screen.
    std::function<void()> presented;
};

struct LoopFigures {
    int framesDrawn = 0;
    int loops = 0;
    double firstFrameMs = -1.0;  // from Run to the first frame on screen
    int lastDrawCalls = 0;
    int maxDrawCalls = 0;
};

class SdlFrameLoop {
  public:
    SdlFrameLoop(SdlWindow& window, CanvasRenderer& renderer, SdlInput& input);

    // Runs until the window closes or, when quitAfterSeconds >= 0, that much real time passed.
    LoopFigures Run(const FrameHooks& hooks, double quitAfterSeconds);

  private:
    bool Pump(const FrameHooks& hooks, bool wait, int waitMs, bool& dirty);

    SdlWindow& window_;
    CanvasRenderer& renderer_;
    SdlInput& input_;
};

}  // namespace tilefall
