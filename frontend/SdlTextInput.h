#pragma once
// Typing for the game's text inputs: SDL's text events and the Backspace and Return keys become
// the engine's text edits. SDL's text input (and a phone's on-screen keyboard) is on only while
// the game has a text input on screen.
#include <SDL.h>

#include <vector>

#include "engine/Input.h"

namespace tilefall {

class SdlTextInput {
  public:
    // True when the event was typing for the game (only while on).
    bool Handle(const SDL_Event& event);
    void SetActive(bool on);
    bool active() const { return active_; }
    // The edits since the last call, in order.
    std::vector<engine::TextEdit> TakeEdits();

  private:
    bool active_ = false;
    std::vector<engine::TextEdit> edits_;
};

}  // namespace tilefall
