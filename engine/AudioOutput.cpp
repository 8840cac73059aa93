/*
 * Keeps the process-wide output and implements the silent one, which records voices and streams
 * instead of sounding them. Each played clip becomes an entry that the later calls look up by its
 * id; calls with an unknown id do nothing.
 */
#include "engine/AudioOutput.h"

#include "engine/NullAudioOutput.h"

namespace engine {

namespace {
std::shared_ptr<AudioOutput>& Slot() {
    static std::shared_ptr<AudioOutput> output = std::make_shared<NullAudioOutput>();
    return output;
}
}  // namespace

AudioOutput& AudioOutput::Current() {
    return *Slot();
}

void AudioOutput::Set(std::shared_ptr<AudioOutput> output) {
    Slot() = output ? std::move(output) : std::make_shared<NullAudioOutput>();
}

// A null stream is refused and leaves the present one in place; a valid one replaces it at once.
bool NullAudioOutput::PlayStream(std::shared_ptr<AudioStream> stream) {
    if (!stream) return false;
    stream_ = std::move(stream);
    ++streamsStarted_;
    return true;
}

NullAudioOutput::Voice* NullAudioOutput::Find(int id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

int NullAudioOutput::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    // Counting from 1 keeps 0 free for "could not start": with two voices recorded, the next gets
    // 3.
    int id = static_cast<int>(voices_.size()) + 1;
    voices_.push_back({id, clip.name, volume, pitch, loop, true});
    return id;
}

void NullAudioOutput::Stop(int voice) {
    if (Voice* v = Find(voice)) v->playing = false;
}
void NullAudioOutput::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}
void NullAudioOutput::SetPitch(int voice, float pitch) {
    if (Voice* v = Find(voice)) v->pitch = pitch;
}
bool NullAudioOutput::IsPlaying(int voice) const {
    for (const Voice& v : voices_)
        if (v.id == voice) return v.playing;
    return false;
}

}  // namespace engine
