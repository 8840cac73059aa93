/*
 * Plays music and sound effects through two sources, for the one service that holds the slot.
 * Awake() claims the slot, Start() applies the stored switches and begins the main track, and
 * OnDestroy() gives the slot back.
 */
#include "shell/AudioManager.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "shell/AudioServiceSlot.h"

namespace tilefall {

void AudioManager::Awake() {
    if (slot && !slot->Claim(this)) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    engine::DontDestroyOnLoad(&gameObject());
}

void AudioManager::Start() {
    // A copy refused in Awake() must not start a second music track.
    if (slot && slot->get() != this) return;
    // The static overload reads the stored switch and the other applies it to the source; this
    // precedes Audio_change(), so the source has its enabled state before a track starts.
    isMusic_on(isMusic_on());
    isSound_on(isSound_on());
    Audio_change(MusicEnum::music_main);
}

void AudioManager::OnDestroy() {
    if (slot) slot->Release(this);
}

void AudioManager::Audio_change(MusicEnum music) {
    if (!musicAudio) return;
    musicAudio->SetVolume(1.f);
    musicAudio->SetLoop(true);
    musicAudio->clip = music == MusicEnum::music_game ? music_game : music_main;
    musicAudio->Play();
}

// The first entry wins when an item is listed twice.
const engine::AudioClip* AudioManager::FindSound(ItemEnum item) const {
    for (const AudioItemClass& a : audioItems)
        if (a.condition == item) return a.sound.get();
    return nullptr;
}

void AudioManager::Item_Play(ItemEnum item, float pitch) {
    // This is how the sound switch silences effects: isSound_on(false) disables the source.
    if (!itemAudio || !itemAudio->isActiveAndEnabled()) return;
    const engine::AudioClip* sound = FindSound(item);
    if (!sound) {
        engine::Log::Warning("AudioManager: no sound for " + std::string(ItemName(item)));
        return;
    }
    // Repeats of the same sound vary slightly in volume, between 0.9 and 1.
    itemAudio->SetVolume(std::uniform_real_distribution<float>(0.9f, 1.f)(volumeRandom_));
    itemAudio->SetPitch(pitch);
    itemAudio->PlayOneShot(*sound);
}

bool AudioManager::isMusic_on() {
    return engine::Preferences::Current().GetBool("isMusic_on", true);
}
bool AudioManager::isSound_on() {
    return engine::Preferences::Current().GetBool("isSound_on", true);
}

void AudioManager::isMusic_on(bool value) {
    engine::Preferences::Current().SetBool("isMusic_on", value);
    if (!musicAudio) return;
    musicAudio->SetEnabled(value);
    // A disabled source stops; switching the music back on starts the current track again.
    if (value && musicAudio->clip && !musicAudio->isPlaying()) musicAudio->Play();
}

void AudioManager::isSound_on(bool value) {
    engine::Preferences::Current().SetBool("isSound_on", value);
    if (itemAudio) itemAudio->SetEnabled(value);
}

}  // namespace tilefall
