/*
 * Checks that the music and sound switches survive a restart and that a single audio service stays
 * in charge across scene loads. A Launch opens the preferences file, builds the settings scene and
 * steps one frame, so the stored switches have been applied when its constructor returns.
 * Successive launches on the same file play the part of restarts. The second test does without
 * Launch and loads two scenes that share one slot.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SqlitePreferences.h"
#include "shell/AudioManager.h"
#include "shell/AudioServiceSlot.h"
#include "shell/Setting.h"
#include "tests/support/ServiceSlots.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

// One launch of the game: the preferences file opened anew, a fresh engine and scene holding the
// audio service and the settings menu.
struct Launch {
    explicit Launch(const std::filesystem::path& prefsFile) {
        // The store is opened before the scene loads, because the audio service and the settings
        // menu take their starting state from it.
        engine::Preferences::SetCurrent(engine::SqlitePreferences::Open(prefsFile));
        engine.scenes().Register("Settings", [this](engine::Scene& s) {
            engine::GameObject* menu = s.CreateObject("Setting");
            setting = menu->AddComponent<Setting>();
            setting->musicBtn_image = s.CreateObject("Music", menu)->AddComponent<engine::Image>();
            setting->soundBtn_image = s.CreateObject("Sound", menu)->AddComponent<engine::Image>();
            // Index 0 is the picture for off and index 1 the one for on.
            setting->toggleSprite = {"toggle_off", "toggle_on"};
            // The audio service moves itself out of the scene when it wakes: build it last.
            engine::GameObject* audioObject = s.CreateObject("Audio");
            audio = audioObject->AddComponent<AudioManager>();
            // The manager and the menu get the same slot, so a press in the menu reaches these
            // audio sources.
            audio->slot = &slot;
            setting->audioService = &slot;
            music = s.CreateObject("Music", audioObject)->AddComponent<engine::AudioSource>();
            effects = s.CreateObject("Effects", audioObject)->AddComponent<engine::AudioSource>();
            audio->musicAudio = music;
            audio->itemAudio = effects;
            audio->audioItems.push_back({ItemEnum::sound_click, std::make_shared<engine::AudioClip>(
                                                                    engine::AudioClip{"sound_click"})});
        });
        engine.scenes().LoadScene("Settings");
        engine.Step(1.0 / 60);
    }
    // The destructor body runs before the members are destroyed, so the file's store is dropped
    // first and the next launch can open the file anew.
    ~Launch() { engine::Preferences::SetCurrent(nullptr); }

    ServiceSlots slots;  // first: every service slot at its default before and after
    // Declared before the engine so that it outlives the audio manager that points to it.
    AudioServiceSlot slot;
    engine::Engine engine;
    AudioManager* audio = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* effects = nullptr;
    Setting* setting = nullptr;
};

TEST(SettingTest, SwitchesStartOnAndPersistAcrossARestart) {
    // Declared ahead of the launches so that the folder is removed after the last of them has
    // gone.
    TempDir dir;
    const auto prefs = dir.path() / "prefs.db";
    {
        // The braces end this launch before the next one starts; two live launches would compete
        // for the process-wide store.
        Launch first(prefs);
        EXPECT_TRUE(first.music->IsEnabled());
        EXPECT_EQ(first.setting->musicBtn_image->sprite(), "toggle_on");
        // One press flips one switch: music goes off while the sound button keeps its picture.
        first.setting->Music_set();
        EXPECT_FALSE(first.music->IsEnabled());
        EXPECT_EQ(first.setting->musicBtn_image->sprite(), "toggle_off");
        EXPECT_EQ(first.setting->soundBtn_image->sprite(), "toggle_on");
    }
    {
        Launch second(prefs);
        EXPECT_FALSE(second.music->IsEnabled());
        EXPECT_TRUE(second.effects->IsEnabled());
        EXPECT_EQ(second.setting->musicBtn_image->sprite(), "toggle_off");
        // Both switches flip from their stored values: sound goes from on to off and music from
        // off to on. The third launch expects that opposite pair, which shows that the two are
        // stored separately.
        second.setting->Sound_set();
        second.setting->Music_set();
    }
    Launch third(prefs);
    EXPECT_TRUE(third.music->IsEnabled());
    EXPECT_FALSE(third.effects->IsEnabled());
    EXPECT_EQ(third.setting->soundBtn_image->sprite(), "toggle_off");
}

TEST(SettingTest, ASecondAudioServiceRemovesItselfAndTheFirstSurvivesASceneLoad) {
    // Lives outside the engine's block so that it can still be read after the engine has destroyed
    // the service.
    AudioServiceSlot slot;
    {
        engine::Engine engine;
        AudioManager* first = nullptr;
        AudioManager* second = nullptr;
        // Sets the slot while the scene is being built, before the manager wakes and looks for a
        // service already in it.
        auto build = [&slot](engine::Scene& s) {
            auto* audio = s.CreateObject("Audio")->AddComponent<AudioManager>();
            audio->slot = &slot;
            return audio;
        };
        engine.scenes().Register("A", [&](engine::Scene& s) { first = build(s); });
        engine.scenes().Register("B", [&](engine::Scene& s) { second = build(s); });
        engine.scenes().LoadScene("A");
        engine.Step(1.0 / 60);
        engine.scenes().LoadScene("B");
        engine.Step(1.0 / 60);
        EXPECT_EQ(slot.get(), first);
        // The pointers are just compared. `second` may refer to a component that has already
        // removed itself, so it must not be dereferenced.
        EXPECT_NE(second, first);
        // The first service has moved out of its scene and the second has removed its object, so
        // scene B holds neither.
        EXPECT_EQ(engine.scenes().GetActiveScene().Find("Audio"), nullptr);
    }
    EXPECT_EQ(slot.get(), nullptr) << "the slot is free once its service is gone";
}

}  // namespace
}  // namespace tilefall::test
