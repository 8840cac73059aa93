/*
 * Builds the tables of a state machine by appending to them and finds entries by linear search on
 * the name. A state or parameter is known by its index in its table, which stays valid because
 * entries are only ever added. Transitions keep the state indices they are given unchecked.
 */
#include "engine/AnimatorController.h"

namespace engine {

void AnimatorController::AddFloat(std::string name, float v) {
    parameters_.push_back({std::move(name), ParameterType::Float, v});
}
// The value is kept as a float like that of every other kind, so whole numbers beyond 16777216 in
// magnitude may be rounded.
void AnimatorController::AddInt(std::string name, int v) {
    parameters_.push_back({std::move(name), ParameterType::Int, static_cast<float>(v)});
}
void AnimatorController::AddBool(std::string name, bool v) {
    parameters_.push_back({std::move(name), ParameterType::Bool, v ? 1.f : 0.f});
}
void AnimatorController::AddTrigger(std::string name) {
    parameters_.push_back({std::move(name), ParameterType::Trigger, 0.f});
}

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    states_.push_back({std::move(name), std::move(clip), speed, {}});
    return static_cast<int>(states_.size()) - 1;
}

void AnimatorController::AddTransition(int from, int to, std::vector<AnimatorCondition> conditions,
                                       float exitTime) {
    transitions_.push_back({from, to, std::move(conditions), exitTime, false});
}

void AnimatorController::AddAnyStateTransition(int to, std::vector<AnimatorCondition> conditions,
                                               bool canTransitionToSelf) {
    transitions_.push_back({kAnyState, to, std::move(conditions), -1.f, canTransitionToSelf});
}

// An index outside the table drops the callback silently, so the state has to be added first.
void AnimatorController::OnStateEnter(int state, std::function<void(Animator&)> callback) {
    if (state >= 0 && state < static_cast<int>(states_.size()))
        states_[state].onEnter.push_back(std::move(callback));
}

// When two states share a name, the one added first is found.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
