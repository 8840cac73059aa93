#include "shell/Setting.h"

#include "engine/AppServices.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "shell/AudioManager.h"
#include "shell/AudioServiceSlot.h"
#include "shell/ButtonManager.h"

namespace tilefall {

void Setting::Start() {
    audioManager_script = audioService ? audioService->get() : nullptr;
    Refresh();
}

void Setting::FindAudioService() {
    if (!audioManager_script && audioService) audioManager_script = audioService->get();
}

void Setting::OnEnable() {
    Refresh();
}

void Setting::Refresh() {
    if (musicBtn_image) musicBtn_image->SetSprite(toggleSprite[AudioManager::isMusic_on() ? 1 : 0]);
    if (soundBtn_image) soundBtn_image->SetSprite(toggleSprite[AudioManager::isSound_on() ? 1 : 0]);
}

void Setting::Music_set() {
    FindAudioService();
    if (audioManager_script) {
        audioManager_script->isMusic_on(!AudioManager::isMusic_on());
    } else {
        engine::Log::Warning("Setting: no audio service");
    }
    Refresh();
}

void Setting::Sound_set() {
    FindAudioService();
    if (audioManager_script) {
        audioManager_script->isSound_on(!AudioManager::isSound_on());
    } else {
        engine::Log::Warning("Setting: no audio service");
    }
    Refresh();
}

void Setting::Menu_Close() {
    if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::main);
    gameObject().SetActive(false);
}

void Setting::Button_insta() {
    if (!socialPageUrl.empty()) engine::AppServices::Current().OpenURL(socialPageUrl);
}

void Setting::Button_home() {
    if (!homePageUrl.empty()) engine::AppServices::Current().OpenURL(homePageUrl);
}

void Setting::FirstTimeCheck() {
    engine::AppServices::Current().SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

}  // namespace tilefall
