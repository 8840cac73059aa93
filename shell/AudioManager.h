#pragma once
// The audio service: one live instance for the whole process (its slot says which), kept across
// scene loads. Plays the menu and play music on one source and the sound effects, overlapping, on
// another; the music and sound switches persist in the preferences.
#include <random>
#include <vector>

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/AudioItemClass.h"
#include "shell/ItemEnum.h"
#include "shell/MusicEnum.h"

namespace tilefall {

class AudioServiceSlot;

class AudioManager : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> musicAudio;
    std::shared_ptr<const engine::AudioClip> music_main;
    std::shared_ptr<const engine::AudioClip> music_game;
    engine::Ref<engine::AudioSource> itemAudio;
    std::vector<AudioItemClass> audioItems;

    // The process's slot of the live service: the first service to wake takes it, a later one
    // removes itself. Without a slot the service is its own.
    AudioServiceSlot* slot = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Audio_change(MusicEnum music);
    void Item_Play(ItemEnum item, float pitch = 1.f);

    static bool isMusic_on();
    static bool isSound_on();
    void isMusic_on(bool value);
    void isSound_on(bool value);

    // The sound an item plays, or null when the service has none for it.
    const engine::AudioClip* FindSound(ItemEnum item) const;

  private:
    std::mt19937 volumeRandom_{std::random_device{}()};
};

}  // namespace tilefall
