#include "play/StackLetterAnimDriver.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"

namespace tilefall {

StackLetterAnimDriver::~StackLetterAnimDriver() = default;

void StackLetterAnimDriver::AddBehaviour(int state, std::unique_ptr<StackLetterStateBehaviour> behaviour) {
    behaviours_[state] = std::move(behaviour);
}

void StackLetterAnimDriver::ReportEntries(engine::AnimatorController& controller, int state) {
    controller.OnStateEnter(state, [state](engine::Animator& animator) {
        if (auto* driver = animator.GetComponent<StackLetterAnimDriver>()) driver->Entered(state);
    });
}

void StackLetterAnimDriver::Entered(int state) {
    currentState_ = state;
    auto it = behaviours_.find(state);
    current_ = it == behaviours_.end() ? nullptr : it->second.get();
    if (current_) current_->OnStateEnter(*this);
}

void StackLetterAnimDriver::Update() {
    if (!current_ || !animator || !animator->IsEnabled() || animator->currentState() != currentState_) return;
    current_->OnStateUpdate(*this);
}

float StackLetterAnimDriver::normalizedTime() const {
    if (!animator || !animator->controller() || animator->currentState() < 0) return 0.f;
    const auto& clip = animator->controller()->states()[animator->currentState()].clip;
    const float length = clip ? clip->length() : 0.f;
    return length > 0.f ? animator->stateTime() / length : animator->stateTime();
}

}  // namespace tilefall
