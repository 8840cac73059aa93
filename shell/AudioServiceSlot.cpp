/*
 * Holds the live audio service and forwards sounds to it, silently dropping them while there is
 * none.
 */
#include "shell/AudioServiceSlot.h"

#include "shell/AudioManager.h"

namespace tilefall {

bool AudioServiceSlot::Claim(AudioManager* service) {
    if (live_ && live_.get() != service) return false;
    live_ = service;
    return true;
}

// A refused copy being destroyed leaves the live one in place.
void AudioServiceSlot::Release(const AudioManager* service) {
    if (live_.get() == service) live_.reset();
}

void AudioServiceSlot::Item_Play(ItemEnum item, float pitch) const {
    if (AudioManager* service = live_.get()) service->Item_Play(item, pitch);
}

}  // namespace tilefall
