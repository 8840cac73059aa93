/*
 * Compares the time since the last SetTimer with the duration on each update and deactivates its
 * own object once that is exceeded.
 */
#include "play/ToastAnimation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace tilefall {

void ToastAnimation::SetTimer() {
    timeToast_start = engine::Time::time();
}

void ToastAnimation::Update() {
    if (engine::Time::time() - timeToast_start > timeToast_duration) gameObject().SetActive(false);
}

}  // namespace tilefall
