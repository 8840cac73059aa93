/*
 * Moves a component through its lifecycle and forwards its routines to the engine's runner.
 * RefreshLive compares the wanted state with live_ and runs callbacks only on a difference, so it
 * can be called repeatedly.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RedrawSignal.h"

namespace engine {

RectTransform& Component::rectTransform() const {
    return gameObject_->rect();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RedrawSignal::MarkLayout();
    // A component not yet attached only remembers the flag, as RefreshLive needs an object.
    if (gameObject_) RefreshLive();
}

void Component::RefreshLive() {
    const GameObject& o = *gameObject_;
    if (o.activeInHierarchy_ && !awoken_) {
        awoken_ = true;
        Awake();
    }
    // Computed after Awake, which may itself have disabled the component or deactivated the
    // object.
    bool want = o.activeInHierarchy_ && enabled_;
    if (want == live_) return;
    // Set before the callbacks, so that isActiveAndEnabled is already right inside them and a
    // nested refresh does not run them twice.
    live_ = want;
    RedrawSignal::MarkLayout();
    if (want) {
        QueueStart();
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::QueueStart() {
    // Being disabled and enabled again before Start has run must not queue it twice.
    if (started_ || startQueued_) return;
    startQueued_ = true;
    Engine::Instance().QueueStart(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy_) {
        Log::Warning("Routine not started: object '" + (gameObject_ ? gameObject_->name : std::string()) +
                     "' is inactive");
        return {};
    }
    return Engine::Instance().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    Engine::Instance().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (routineCount_ > 0) Engine::Instance().routines().StopAll(this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return Engine::Instance().routines().IsRunning(handle);
}

}  // namespace engine
