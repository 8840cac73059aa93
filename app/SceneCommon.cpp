/*
 * Builds the backdrop from flat painted shapes, and the audio object with its two sources. The
 * backdrop takes its colours from the world's theme once and registers no tints. The audio
 * component is filled with sources, music and sounds straight after it is added.
 */
#include "app/SceneCommon.h"

#include <string>

#include "app/GameWorld.h"
#include "app/Ui.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "shell/AudioManager.h"

namespace tilefall {

engine::GameObject* SceneCommon::BuildBackground(engine::Scene& s, engine::GameObject* parent,
                                                 const GameWorld& world) {
    engine::GameObject* background = Ui::Fill(s, parent, "Background");
    // Siblings are drawn in order, so the first place keeps the backdrop behind the rest of the
    // parent.
    background->SetSiblingIndex(0);
    Ui::Paint(background, world.extras.backgroundBottom);
    // A lighter sky fading out towards the middle and two large soft discs give the flat picture
    // some depth. The fade is a stack of thin bands, each adding a little of the sky colour.
    constexpr int kBands = 16;
    // All bands start at the top and grow by 80, from 80 to 1280 high. The top 80 units lie under
    // all 16, which adds up to about 69% sky colour (1 - 0.93^16), the lowest 80 under one.
    for (int i = 0; i < kBands; ++i) {
        engine::GameObject* band =
            Ui::Box(s, background, "Sky" + std::to_string(i), 0, 0, 1080, 80.f * (i + 1));
        Ui::Paint(band, world.extras.backgroundTop.WithAlpha(0.07f));
    }
    engine::GameObject* discA = Ui::Centered(s, background, "DiscA", 920, 260, 760, 760);
    Ui::Paint(discA, engine::Color::White().WithAlpha(0.35f), 380);
    engine::GameObject* discB = Ui::Centered(s, background, "DiscB", 120, 1640, 900, 900);
    Ui::Paint(discB, world.theme.gameplayColor_Background.WithAlpha(0.35f), 450);
    return background;
}

void SceneCommon::BuildAudioService(engine::Scene& s, GameWorld& world) {
    engine::GameObject* service = s.CreateObject("AudioService");
    auto* audio = service->AddComponent<AudioManager>();
    audio->slot = &world.audioService;
    auto* music = s.CreateObject("Music", service)->AddComponent<engine::AudioSource>();
    auto* effects = s.CreateObject("Effects", service)->AddComponent<engine::AudioSource>();
    music->SetVolume(1.f);
    music->SetLoop(true);
    audio->musicAudio = music;
    audio->itemAudio = effects;
    audio->music_main = world.music_main;
    audio->music_game = world.music_game;
    // Index i serves both as the ItemEnum value and as the place in world.sounds, so the sounds
    // must be stored in the enum's order.
    for (int i = 0; i < kItemCount; ++i)
        audio->audioItems.push_back(AudioItemClass{static_cast<ItemEnum>(i), world.sounds[i]});
}

}  // namespace tilefall
