#include "shell/AudioAction.h"

#include "shell/AudioManager.h"

namespace tilefall {

void AudioAction::OnEnable() {
    if (isOnEnabale) Audio_playItem();
}

void AudioAction::Audio_playItem() {
    if (AudioManager::instance) AudioManager::instance->Item_Play(actionName, 1.f);
}

}  // namespace tilefall
