#pragma once
// Plays nothing; remembers what was asked, for tests. A voice plays until stopped.
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioOutput.h"

namespace engine {

class NullAudioOutput final : public AudioOutput {
  public:
    struct Voice {
        int id;
        std::string clip;
        float volume;
        float pitch;
        bool loop;
        bool playing;
    };

    int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    bool IsPlaying(int voice) const override;
    // Takes every stream and reads none of it.
    bool PlayStream(std::shared_ptr<AudioStream> stream) override;
    void StopStream() override { stream_.reset(); }
    bool streamPlaying() const { return stream_ != nullptr; }
    int streamsStarted() const { return streamsStarted_; }

    // Every voice started, in order.
    const std::vector<Voice>& voices() const { return voices_; }

  private:
    Voice* Find(int id);
    std::vector<Voice> voices_;
    std::shared_ptr<AudioStream> stream_;
    int streamsStarted_ = 0;
};

}  // namespace engine
