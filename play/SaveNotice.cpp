/*
 * Checks the preferences store every frame and keeps the save-failure toast in step with it. The
 * showing flag remembers a failure already noticed, so each log line is written once per change,
 * not once per frame.
 */
#include "play/SaveNotice.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "play/Toast.h"
#include "play/ToastAnimation.h"

namespace tilefall {

void SaveNotice::Update() {
    engine::Preferences& prefs = engine::Preferences::Current();
    if (prefs.WritesFailing()) prefs.RetryWritesLater();
    // Asked again after the retry request, so the rest of the frame uses the later answer.
    const bool failing = prefs.WritesFailing();
    if (!toast || !toast->toastObject) return;
    // True only for this notice, so another message is neither prolonged nor hidden.
    const bool up = toast->toastObject->activeSelf() && toast->currentToast == ToastEnum::saveFailing;
    if (failing) {
        if (!showing) engine::Log::Warning("Progress cannot be saved; the player is told");
        showing = true;
        // Another message may come and go; this one comes back and stays while writes fail.
        if (!toast->toastObject->activeSelf()) {
            toast->SetData(ToastEnum::saveFailing, {});
        } else if (up && toast->toastAnimation_script) {
            toast->toastAnimation_script->SetTimer();
        }
        return;
    }
    if (!showing) return;
    showing = false;
    engine::Log::Info("Progress is saved again; the notice is taken away");
    if (up) toast->toastObject->SetActive(false);
}

}  // namespace tilefall
