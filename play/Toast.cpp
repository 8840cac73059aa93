/*
 * Raises a toast of a given kind: restarts its timer, shows its object, fills in the localized
 * text and plays the idle state. A kind without a term logs a warning and gives an empty text, but
 * the toast still appears.
 */
#include "play/Toast.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "play/ToastAnimation.h"

namespace tilefall {

std::string Toast::TextOf(ToastEnum kind, const std::string& replaceString) const {
    auto it = toastTerms.find(kind);
    if (it == toastTerms.end()) {
        engine::Log::Warning("Toast: no text for " + std::string(ToString(kind)));
        return {};
    }
    std::string text = I2Helper::FromTerm(it->second, false);
    const std::string mark = "010";
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + replaceString.size())) {
        // The search resumes behind the inserted text, so a replacement that itself contains "010"
        // cannot loop forever.
        text.replace(at, mark.size(), replaceString);
    }
    return text;
}

void Toast::SetData(ToastEnum kind, const std::string& replaceString) {
    currentToast = kind;
    // A toast that is already showing gets no new OnEnable, so the timer has to be restarted here.
    if (toastAnimation_script) toastAnimation_script->SetTimer();
    if (toastObject) toastObject->SetActive(true);
    bool isMsg = false;
    if (toastAnimator) {
        toastAnimator->SetBool("isMsg", true);
        isMsg = toastAnimator->GetBool("isMsg");
    }
    if (contentText) contentText->SetText(TextOf(kind, replaceString));
    if (toastAnimator) toastAnimator->Play("Toast_idle");
    engine::Log::Info(">>> toastInfo: " + std::string(ToString(kind)) + "  " + (isMsg ? "True" : "False"));
}

}  // namespace tilefall
