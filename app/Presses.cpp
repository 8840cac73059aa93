#include "app/Presses.h"

#include "engine/Button.h"
#include "shell/AudioManager.h"

namespace tilefall {

void Presses::Click(engine::Button* button, std::function<void()> action) {
    Silent(button, [action = std::move(action)] {
        if (AudioManager::instance) AudioManager::instance->Item_Play(ItemEnum::sound_click, 1.f);
        action();
    });
}

void Presses::Silent(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace tilefall
