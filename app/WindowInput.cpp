#include "app/WindowInput.h"

#ifdef TILEFALL_WITH_SDL
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "frontend/SdlInput.h"

namespace tilefall {

void WindowInput::Feed(engine::Engine& engine, SdlInput& input) {
    const float canvasHeight = engine::RectTransform::CanvasSize().y;
    engine.input().SetPointer({input.x(), canvasHeight - input.y()}, input.pressed());
    engine.input().SetBackKey(input.backKey());
    for (char letter : input.TakeLetters()) engine.input().PressLetterKey(letter);
}

}  // namespace tilefall
#endif
