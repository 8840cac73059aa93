/*
 * Moves what SdlInput has collected into the engine's input, and the engine's wish for typing back
 * to it.
 */
#include "app/WindowInput.h"

#ifdef TILEFALL_WITH_SDL
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "frontend/SdlInput.h"

namespace tilefall {

void WindowInput::Feed(engine::Engine& engine, SdlInput& input) {
    const float canvasHeight = engine::RectTransform::CanvasSize().y;
    // Flips y: on a canvas 1920 high, a pointer 100 below the top becomes 1820.
    engine.input().SetPointer({input.x(), canvasHeight - input.y()}, input.pressed());
    engine.input().SetBackKey(input.backKey());
    // Empty when nothing changed, so the engine hears of a pause or return only once.
    if (const std::optional<bool> paused = input.TakePauseChange()) engine.ApplicationPause(*paused);
    for (char letter : input.TakeLetters()) engine.input().PressLetterKey(letter);
    // Edits are passed on in order, keeping typed text and editing keys in sequence.
    for (engine::TextEdit& edit : input.text.TakeEdits()) {
        if (edit.kind == engine::TextEdit::Kind::Insert) {
            engine.input().QueueText(edit.text);
        } else {
            engine.input().QueueTextKey(edit.kind);
        }
    }
}

void WindowInput::FollowTextInputs(engine::Engine& engine, SdlInput& input) {
    input.text.SetActive(engine.input().TextInputWanted());
}

}  // namespace tilefall
#endif
