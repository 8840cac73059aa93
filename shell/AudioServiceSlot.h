#pragma once
// Which audio service is the live one: the first AudioManager that woke keeps the place (and
// lives across scene loads); a later copy finds it taken and removes itself. The game world owns
// the slot; whoever plays a sound or switches the music is given it.
#include "engine/Ref.h"
#include "shell/ItemEnum.h"

namespace tilefall {

class AudioManager;

class AudioServiceSlot {
  public:
    // The live service, or null before one woke and after it was destroyed.
    AudioManager* get() const { return live_.get(); }
    // Takes the place when it is free (true); false when another service holds it.
    bool Claim(AudioManager* service);
    // Frees the place when `service` holds it.
    void Release(const AudioManager* service);
    // Plays the item on the live service; nothing without one.
    void Item_Play(ItemEnum item, float pitch = 1.f) const;

  private:
    engine::Ref<AudioManager> live_;
};

}  // namespace tilefall
