#pragma once
// Turns SDL mouse, touch and key events into the game's pointer (in canvas units) and back key.
// One finger drives the pointer at a time; mouse events that SDL makes up from touches are
// ignored so that a touch never counts twice.
#include <SDL.h>

#include <optional>
#include <string>
#include <utility>

#include "frontend/SdlTextInput.h"
#include "frontend/Viewport.h"

namespace tilefall {

class SdlInput {
  public:
    // `pixelRatio`: output pixels per window coordinate. True when the event was game input.
    bool Handle(const SDL_Event& event, const Viewport& viewport, float pixelRatio);

    float x() const { return x_; }
    float y() const { return y_; }
    bool pressed() const { return pressed_; }
    // The back key (Escape, or the Android back button) is held.
    bool backKey() const { return back_; }
    bool quitRequested() const { return quit_; }
    // The app went to the background (minimised) or came back since the last call: the new state.
    std::optional<bool> TakePauseChange() { return std::exchange(pauseChange_, std::nullopt); }
    // Letter keys that went down since the last TakeLetters ('a' to 'z').
    std::string TakeLetters() { return std::exchange(letters_, std::string()); }
    // Typing for the game's text inputs.
    SdlTextInput text;

  private:
    bool Pause(bool paused);
    void MoveTo(float pixelX, float pixelY, const Viewport& viewport);

    float x_ = -1.f, y_ = -1.f;
    bool pressed_ = false;
    bool back_ = false;
    bool quit_ = false;
    bool paused_ = false;
    std::optional<bool> pauseChange_;
    std::string letters_;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace tilefall
