/*
 * Runs the frame loop on scripted SDL events and checks which hooks it calls and what they see.
 * Each script is counted in calls of the step hook: an event pushed in one step is picked up by
 * the loop afterwards, reaches the input hook if it is input, and SDL_QUIT ends the run. Events
 * carry window pixels of a 540 x 960 window, while the input hook reads canvas units of 1080 x
 * 1920, so coordinates double on the way.
 */
#include "frontend/SdlFrameLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "frontend/CanvasRenderer.h"
#include "frontend/SdlFontService.h"
#include "frontend/SdlInput.h"
#include "frontend/SdlWindow.h"

namespace tilefall {
namespace {

// A window on SDL's window-less "dummy" video driver, named explicitly as the game allows.
class SdlFrameLoopTest : public ::testing::Test {
  protected:
    // Runs before the first fixture is constructed. That order matters, because the SdlWindow
    // member needs the driver chosen by the time it is created.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    static void TearDownTestSuite() { unsetenv("SDL_VIDEODRIVER"); }

    // SDL copies the event into its queue, so passing the address of this local copy is enough.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x, e.motion.y = y;
        return e;
    }
    static SDL_Event Button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
        return e;
    }
    // Only the scancode is filled in and the keycode stays 0, so the key can be told by its
    // scancode alone.
    static SDL_Event Key(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        return e;
    }
    static SDL_Event Quit() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        return e;
    }

    // The order of the members matters: the canvas takes the window's renderer and the fonts, and
    // the loop takes the window, canvas and input. Destruction runs the other way round.
    SdlWindow window{540, 960, "test"};
    SdlFontService fonts;
    CanvasRenderer canvas{window.renderer(), fonts, nullptr};
    SdlInput input;
    SdlFrameLoop loop{window, canvas, input};
};

TEST_F(SdlFrameLoopTest, AnIdleScreenIsDrawnAgainOnlyAfterInputAndTheLoopEndsOnQuit) {
    ASSERT_TRUE(window.ok()) << window.error();
    int steps = 0, inputs = 0, draws = 0;
    float x = 0, y = 0;
    FrameHooks hooks;
    // Each step pushes a wake-up that is not input, so the loop never waits for real time.
    hooks.step = [&] {
        ++steps;
        Push(steps == 5 ? Motion(270, 480) : steps == 10 ? Quit() : SDL_Event{SDL_USEREVENT});
    };
    // With both this and needsRedraw false, input is the only thing left that can ask for a second
    // frame.
    hooks.busy = [] { return false; };
    hooks.needsRedraw = [] { return false; };
    hooks.input = [&](SdlInput& in) {
        ++inputs;
        x = in.x(), y = in.y();
    };
    hooks.draw = [&](CanvasRenderer&) { ++draws; };

    const LoopFigures figures = loop.Run(hooks, 30.0);
    // The user events wake the loop but cause neither a draw nor an input call. Only the motion
    // pushed in step 5 does, giving one input call and draw number two.
    EXPECT_EQ(draws, 2) << "the first frame, and the frame after the pointer moved";
    EXPECT_EQ(inputs, 1);
    EXPECT_FLOAT_EQ(x, 540.f);
    EXPECT_FLOAT_EQ(y, 960.f);
    EXPECT_EQ(figures.framesDrawn, 2);
    EXPECT_EQ(steps, 10);
}

TEST_F(SdlFrameLoopTest, MouseAndBackKeyReachTheGameInCanvasUnits) {
    ASSERT_TRUE(window.ok()) << window.error();
    struct Seen {
        float x, y;
        bool pressed, back;
    };
    // Gets one entry for each call of the input hook, so its size also tells how many frames
    // brought input.
    std::vector<Seen> seen;
    int steps = 0;
    FrameHooks hooks;
    hooks.step = [&] {
        // One event per step keeps press and release in separate input calls, so each entry of
        // seen matches one case.
        switch (++steps) {
            case 1:
                Push(Button(SDL_MOUSEBUTTONDOWN, 0, 0));
                break;
            case 2:
                Push(Button(SDL_MOUSEBUTTONUP, 540, 960));
                break;
            case 3:
                Push(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
                break;
            case 4:
                Push(Key(SDL_KEYUP, SDL_SCANCODE_AC_BACK));
                break;
            case 5:
                Push(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
                break;
            default:
                Push(Quit());
        }
    };
    hooks.busy = [] { return true; };
    hooks.input = [&](SdlInput& in) { seen.push_back({in.x(), in.y(), in.pressed(), in.backKey()}); };
    loop.Run(hooks, 30.0);
    // Fatal because the entries are indexed below. Five key and button events make five entries,
    // and the quit adds none.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_FLOAT_EQ(seen[0].x, 0.f);
    EXPECT_TRUE(seen[0].pressed);
    EXPECT_FLOAT_EQ(seen[1].x, 1080.f);
    EXPECT_FLOAT_EQ(seen[1].y, 1920.f);
    EXPECT_FALSE(seen[1].pressed);
    // The back key reads true on the press and false again after the release. Escape counts as the
    // same key.
    EXPECT_TRUE(seen[2].back);
    EXPECT_FALSE(seen[3].back);
    EXPECT_TRUE(seen[4].back);
}

}  // namespace
}  // namespace tilefall
