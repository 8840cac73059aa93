#pragma once
// Hands the window's pointer and back key to the engine: SDL's window coordinates (origin at the
// top left) become canvas units with the origin at the bottom left. Called once per input event.
namespace engine {
class Engine;
}

namespace tilefall {

class SdlInput;

class WindowInput {
  public:
    static void Feed(engine::Engine& engine, SdlInput& input);
    // Typing is on while the game shows a text input (after each frame).
    static void FollowTextInputs(engine::Engine& engine, SdlInput& input);
};

}  // namespace tilefall
