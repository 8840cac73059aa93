/*
 * Forwards one configured sound to the audio slot, at pitch 1; without a slot, nothing happens.
 */
#include "shell/AudioAction.h"

#include "shell/AudioServiceSlot.h"

namespace tilefall {

void AudioAction::OnEnable() {
    if (isOnEnabale) Audio_playItem();
}

void AudioAction::Audio_playItem() {
    if (audio) audio->Item_Play(actionName, 1.f);
}

}  // namespace tilefall
