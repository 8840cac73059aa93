/*
 * Runs the callbacks after a delay from enabling and then periodically, at most one round per
 * Update.
 */
#include "core/TimerMono.h"

#include "engine/Time.h"

namespace tilefall {

void TimerMono::OnEnable() {
    nextActionTime = engine::Time::time() + delay;
}

void TimerMono::Update() {
    if (engine::Time::time() <= nextActionTime) return;
    // Counting from the planned time keeps late frames from adding drift.
    nextActionTime += period;
    for (const auto& callback : action) {
        if (callback) callback();
    }
}

}  // namespace tilefall
