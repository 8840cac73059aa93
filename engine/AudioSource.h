#pragma once
// Plays a clip through AudioOutput::Current(). Muted sources keep playing silently. Stops when
// the component is disabled or its object becomes inactive or is destroyed.
#include <memory>

#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;
    bool playOnAwake = false;

    bool mute() const { return mute_; }
    void SetMute(bool mute);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Restarts the clip on this source's voice.
    void Play();
    void Stop();
    // Plays a clip once on its own voice, over whatever this source plays.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.f);
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

  private:
    float EffectiveVolume() const { return mute_ ? 0.f : volume_; }

    int voice_ = 0;
    bool mute_ = false;
    bool loop_ = false;
    float volume_ = 1.f;
    float pitch_ = 1.f;
};

}  // namespace engine
