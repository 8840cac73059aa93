/*
 * Follows the animator's current state and passes entry and frame calls to the behaviour
 * registered under its name. Update compares state and time with those of its last run; OnEnable
 * resets the state, so the first run afterwards counts as an entry.
 */
#include "play/StackLetterAnimDriver.h"

#include "board/StackCell.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"

namespace tilefall {

StackLetterAnimDriver::~StackLetterAnimDriver() = default;

void StackLetterAnimDriver::AddBehaviour(const std::string& stateName,
                                         std::unique_ptr<StackLetterStateBehaviour> behaviour) {
    // The driver owns the behaviour.
    behaviours_[stateName] = std::move(behaviour);
}

engine::Animator* StackLetterAnimDriver::animator() const {
    return cell ? cell->animator : nullptr;
}

engine::Image* StackLetterAnimDriver::background() const {
    return cell ? cell->background : nullptr;
}

void StackLetterAnimDriver::Update() {
    engine::Animator* a = animator();
    if (!a || !a->IsEnabled() || a->currentState() < 0) return;
    // A new state, or the same one started over (its time went back).
    const bool entered = a->currentState() != lastState_ || a->stateTime() < lastTime_;
    lastState_ = a->currentState();
    lastTime_ = a->stateTime();
    if (entered) {
        auto it = behaviours_.find(a->currentStateName());
        // A state without a behaviour clears current_, so the previous one gets no more updates.
        current_ = it == behaviours_.end() ? nullptr : it->second.get();
        if (current_) current_->OnStateEnter(*this);
    }
    if (current_) current_->OnStateUpdate(*this);
}

float StackLetterAnimDriver::normalizedTime() const {
    engine::Animator* a = animator();
    if (!a || !a->controller() || a->currentState() < 0) return 0.f;
    const auto& clip = a->controller()->states()[a->currentState()].clip;
    const float length = clip ? clip->length() : 0.f;
    // Not clamped; without a clip length the plain state time is returned.
    return length > 0.f ? a->stateTime() / length : a->stateTime();
}

}  // namespace tilefall
