// Typing through the real window loop into the game's text input: SDL text events and the edit
// keys reach the engine while a text input shows, and SDL's text input follows it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "app/WindowInput.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "frontend/CanvasRenderer.h"
#include "frontend/SdlFontService.h"
#include "frontend/SdlFrameLoop.h"
#include "frontend/SdlInput.h"
#include "frontend/SdlWindow.h"

namespace tilefall {
namespace {

// Wires a window, its loop and an engine together as members, so each test starts with an empty
// scene and fresh input state. The canvas and the loop are built from the members above them,
// which fixes the order of declaration.
class WindowTypingTest : public ::testing::Test {
  protected:
    // Has to happen before a fixture is constructed, as the window member is created with it.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    static void TearDownTestSuite() { unsetenv("SDL_VIDEODRIVER"); }

    static void PushText(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Copies at most one byte less than the buffer holds. The event was zeroed, so the text
        // stays terminated even when it is cut.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }
    // Sends the press without a release, which is all the edit keys need here.
    static void PushKey(SDL_Scancode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = key;
        SDL_PushEvent(&e);
    }
    static void PushQuit() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }

    SdlWindow window{540, 960, "test"};
    SdlFontService fonts;
    CanvasRenderer canvas{window.renderer(), fonts, nullptr};
    SdlInput input;
    SdlFrameLoop loop{window, canvas, input};
    engine::Engine engine;
};

TEST_F(WindowTypingTest, TextTypedInTheWindowReachesTheShownTextInput) {
    ASSERT_TRUE(window.ok()) << window.error();
    engine::GameObject* field = engine.scenes().GetActiveScene().CreateObject("Field");
    auto* text = field->AddComponent<engine::Text>();
    auto* typing = field->AddComponent<engine::TextInput>();
    typing->textComponent = text;
    std::string submitted;
    typing->onSubmit.AddListener([&](const std::string& t) { submitted = t; });
    bool wasOn = false;
    FrameHooks hooks;
    int frame = 0;
    hooks.input = [this](SdlInput& in) { WindowInput::Feed(engine, in); };
    // The engine's frame comes first, so FollowTextInputs sees which fields show after it. Events
    // pushed below are fed to the engine by the input hook in a later pass.
    hooks.step = [&] {
        engine.Frame();
        WindowInput::FollowTextInputs(engine, input);
        switch (++frame) {
            case 2:
                wasOn = input.text.active();
                // Two separate events, so the second must be added to the first and not replace
                // it.
                PushText("Nil");
                PushText("\xC3\xBC");  // ü
                break;
            case 4:
                // Backspace has to remove the whole two-byte letter: the five bytes typed become
                // the three of "Nil". A single byte removed would leave a broken character in the
                // submitted text. Return comes second, so it submits the shortened text.
                PushKey(SDL_SCANCODE_BACKSPACE);
                PushKey(SDL_SCANCODE_RETURN);
                break;
            case 6:
                // FollowTextInputs has already run in this frame, so frame 7 is the first to
                // notice the hidden field, still before the quit in frame 8.
                field->SetActive(false);
                break;
            case 8:
                PushQuit();
                break;
        }
    };
    // The odd frames push no event, so the loop has to keep running by itself for the count to
    // reach 8.
    hooks.busy = [] { return true; };
    loop.Run(hooks, 30.0);
    EXPECT_TRUE(wasOn) << "SDL's text input is on while the field shows";
    EXPECT_EQ(submitted, "Nil");
    // Submitting leaves the typed text in the field.
    EXPECT_EQ(typing->text(), "Nil");
    EXPECT_FALSE(input.text.active()) << "and off once it has gone";
}

}  // namespace
}  // namespace tilefall
