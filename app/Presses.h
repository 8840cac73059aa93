#pragma once
// What a press of a scene button does, bound by the wiring.
#include <functional>

namespace engine {
class Button;
}

namespace tilefall {

class Presses {
  public:
    // The press plays the click sound, then the action.
    static void Click(engine::Button* button, std::function<void()> action);
    // The press runs the action alone (the action makes its own sound, or none).
    static void Silent(engine::Button* button, std::function<void()> action);
};

}  // namespace tilefall
