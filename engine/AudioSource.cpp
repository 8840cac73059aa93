/*
 * Drives a single voice of the current output, with voice_ at 0 while there is none. Setters store
 * their value and pass it on to a running voice, and Play hands over the stored ones.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/AudioOutput.h"

namespace engine {

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_) AudioOutput::Current().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (voice_) AudioOutput::Current().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (voice_) AudioOutput::Current().SetPitch(voice_, pitch_);
}

void AudioSource::Play() {
    // Comes before the checks, so a call without a clip still silences the old voice.
    Stop();
    if (!clip || !isActiveAndEnabled()) return;
    voice_ = AudioOutput::Current().Play(*clip, EffectiveVolume(), pitch_, loop_);
}

void AudioSource::Stop() {
    if (voice_) AudioOutput::Current().Stop(voice_);
    voice_ = 0;
}

// The voice id is not kept, so Stop and later volume changes don't reach this sound.
void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || mute_) return;
    AudioOutput::Current().Play(oneShot, volume_ * volumeScale, pitch_, false);
}

bool AudioSource::isPlaying() const {
    return voice_ && AudioOutput::Current().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace engine
