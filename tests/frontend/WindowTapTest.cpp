// Taps through the real window loop into a real button: SDL events pushed between frames reach
// the engine as the game feeds them, whether a tap lasts one frame or several.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/WindowInput.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "frontend/CanvasRenderer.h"
#include "frontend/SdlFontService.h"
#include "frontend/SdlFrameLoop.h"
#include "frontend/SdlInput.h"
#include "frontend/SdlWindow.h"

namespace tilefall {
namespace {

class WindowTapTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    static void TearDownTestSuite() { unsetenv("SDL_VIDEODRIVER"); }

    static void Push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void PushQuit() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }

    // Runs the loop; before frame k, `script(k)` pushes that frame's events.
    void Run(const std::function<void(int)>& script) {
        FrameHooks hooks;
        int frame = 0;
        hooks.input = [this](SdlInput& in) { WindowInput::Feed(engine, in); };
        hooks.step = [&] {
            engine.Frame();
            script(++frame);
        };
        hooks.busy = [] { return true; };
        loop.Run(hooks, 30.0);
    }

    SdlWindow window{540, 960, "test"};
    SdlFontService fonts;
    CanvasRenderer canvas{window.renderer(), fonts, nullptr};
    SdlInput input;
    SdlFrameLoop loop{window, canvas, input};
    int clicks = 0;
    engine::Engine engine;
};

TEST_F(WindowTapTest, ATapWithinOneFrameAndATapOverTwoFramesBothPressTheButton) {
    ASSERT_TRUE(window.ok()) << window.error();
    // A button over the whole canvas.
    engine::GameObject* o = engine.scenes().GetActiveScene().CreateObject("Button");
    o->rect().Stretch();
    o->AddComponent<engine::Image>();
    o->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
    Run([&](int frame) {
        switch (frame) {
            case 2:  // pressed and released between the same two frames
                Push(SDL_MOUSEBUTTONDOWN, 270, 480);
                Push(SDL_MOUSEBUTTONUP, 270, 480);
                break;
            case 4:
                Push(SDL_MOUSEBUTTONDOWN, 100, 100);
                break;
            case 5:
                Push(SDL_MOUSEBUTTONUP, 100, 100);
                break;
            case 8:
                PushQuit();
                break;
            default:
                break;
        }
    });
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace tilefall
