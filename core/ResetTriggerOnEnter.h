#pragma once
// A behaviour of one animation state: entering the state resets the trigger TriggerName, so a
// trigger fired while the state was already on its way does not replay it.
#include <string>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"

namespace tilefall {

class ResetTriggerOnEnter {
  public:
    std::string TriggerName;

    void OnStateEnter(engine::Animator& animator) const { animator.ResetTrigger(TriggerName); }

    // Attaches the behaviour to `state` of a controller being built.
    static void AttachTo(engine::AnimatorController& controller, int state, std::string triggerName) {
        controller.OnStateEnter(state, [behaviour = ResetTriggerOnEnter{std::move(triggerName)}](
                                           engine::Animator& animator) { behaviour.OnStateEnter(animator); });
    }
};

}  // namespace tilefall
