/*
 * Folds SDL's events into one pointer, a pressed flag and a few states that the header's getters
 * hand out. Text input sees each event first and may consume it; the rest is sorted by type, and
 * pointer cases pass through MoveTo, so positions are stored in canvas units. Letters and a pause
 * change wait until taken, while the pointer and back key hold their latest state.
 */
#include "frontend/SdlInput.h"

namespace tilefall {

void SdlInput::MoveTo(float pixelX, float pixelY, const Viewport& viewport) {
    x_ = viewport.CanvasX(pixelX);
    y_ = viewport.CanvasY(pixelY);
}

bool SdlInput::Pause(bool paused) {
    // Minimising and going to the background can report the same pause twice; the second is
    // dropped here.
    if (paused == paused_) return false;
    paused_ = paused;
    pauseChange_ = paused;
    return true;
}

bool SdlInput::Handle(const SDL_Event& e, const Viewport& viewport, float pixelRatio) {
    const auto width = static_cast<float>(viewport.outputWidth());
    const auto height = static_cast<float>(viewport.outputHeight());
    if (text.Handle(e)) return true;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            return Pause(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return Pause(false);
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) return Pause(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) return Pause(false);
            return false;
        case SDL_MOUSEMOTION:
            // A finger on the screen also shuts out a real mouse, which could otherwise end the
            // press mid-touch.
            if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) return false;
            // Mouse positions are window coordinates: at ratio 2, x 100 is output pixel 200.
            MoveTo(e.motion.x * pixelRatio, e.motion.y * pixelRatio, viewport);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || fingerDown_ || e.button.button != SDL_BUTTON_LEFT)
                return false;
            MoveTo(e.button.x * pixelRatio, e.button.y * pixelRatio, viewport);
            pressed_ = e.type == SDL_MOUSEBUTTONDOWN;
            return true;
        case SDL_FINGERDOWN:
            if (fingerDown_) return false;
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            // Finger positions run from 0 to 1: 0.5 across a 1080-pixel output is pixel 540.
            MoveTo(e.tfinger.x * width, e.tfinger.y * height, viewport);
            pressed_ = true;
            return true;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) return false;
            MoveTo(e.tfinger.x * width, e.tfinger.y * height, viewport);
            // Cleared after MoveTo, so the release lands where the finger lifted.
            if (e.type == SDL_FINGERUP) fingerDown_ = pressed_ = false;
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) return false;
            if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                back_ = e.type == SDL_KEYDOWN;
                return true;
            }
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z) {
                letters_ += static_cast<char>(e.key.keysym.sym);
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace tilefall
