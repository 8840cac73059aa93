#pragma once
// What a press of a scene button does, bound by the wiring.
#include <functional>

namespace engine {
class Button;
}

namespace tilefall {

class AudioServiceSlot;

class Presses {
  public:
    // The press plays the click sound on the live audio service, then the action.
    static void Click(const AudioServiceSlot& audio, engine::Button* button, std::function<void()> action);
    // The press runs the action alone (the action makes its own sound, or none).
    static void Silent(engine::Button* button, std::function<void()> action);
};

}  // namespace tilefall
