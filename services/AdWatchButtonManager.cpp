/*
 * Covers the button with a waiting overlay when a press finds no advert ready, then replays the
 * press once one is. The overlay's active state is itself the waiting flag, so hiding it ends the
 * retries.
 */
#include "services/AdWatchButtonManager.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "play/AdvertGate.h"

namespace tilefall {

void AdWatchButtonManager::Start() {
    if (engine::Button* b = button.get()) {
        engine::Ref<AdWatchButtonManager> self(this);
        b->onClick.AddListener([self] {
            if (self) self->Pressed();
        });
    }
}

void AdWatchButtonManager::OnEnable() {
    ShowMask(false);
}

bool AdWatchButtonManager::Waiting() const {
    const engine::GameObject* mask = loadingMaskObject.get();
    return mask && mask->activeSelf();
}

void AdWatchButtonManager::ShowMask(bool on) {
    if (engine::GameObject* mask = loadingMaskObject.get(); mask && mask->activeSelf() != on)
        mask->SetActive(on);
}

void AdWatchButtonManager::Pressed() {
    if (adManager_script && adManager_script->RewardedAdReady()) {
        ShowMask(false);
        return;
    }
    // Clearing both values gives the first retry a full second and the wait its full ten tries.
    ShowMask(true);
    dt = 0;
    counter = 0;
}

void AdWatchButtonManager::Update() {
    dt += engine::Time::deltaTime();
    if (!Waiting()) return;
    // The tenth try makes counter 10; a following frame, still under a second, then hides the
    // overlay.
    if (dt > kRetrySeconds) {
        ++counter;
        dt = 0;
        if (adManager_script && adManager_script->RewardedAdReady())
            if (engine::Button* b = button.get()) b->onClick.Invoke();
    } else if (counter > kGiveUpCount) {
        ShowMask(false);
    }
}

}  // namespace tilefall
