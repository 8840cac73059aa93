/*
 * Adds press actions to a button's click event; the variant with sound wraps its action and passes
 * through the silent one.
 */
#include "app/Presses.h"

#include "engine/Button.h"
#include "shell/AudioServiceSlot.h"

namespace tilefall {

void Presses::Click(const AudioServiceSlot& audio, engine::Button* button, std::function<void()> action) {
    // The slot is held by reference and must outlive the listener.
    Silent(button, [&audio, action = std::move(action)] {
        audio.Item_Play(ItemEnum::sound_click, 1.f);
        action();
    });
}

void Presses::Silent(engine::Button* button, std::function<void()> action) {
    // A null button is ignored and the action dropped.
    if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace tilefall
