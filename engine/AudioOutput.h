#pragma once
// Where sounds go. The process-wide output starts as a NullAudioOutput; the front end installs
// one that plays through the sound device.
#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioStream.h"

namespace engine {

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Starts a voice; returns its id (0 when it could not start).
    virtual int Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // One streamed sound at a time (a video's track), in the output's format; false when the
    // output cannot take it. StopStream returns once the stream is no longer read.
    virtual AudioStreamFormat streamFormat() const { return {}; }
    virtual bool PlayStream(std::shared_ptr<AudioStream> stream) {
        (void)stream;
        return false;
    }
    virtual void StopStream() {}

    static AudioOutput& Current();
    static void Set(std::shared_ptr<AudioOutput> output);
};

}  // namespace engine
