/*
 * Ties one game event to one animator trigger while the component is active. The listener rebuilt
 * in OnDisable equals the one from OnEnable, so registrations don't pile up over repeated
 * activations.
 */
#include "core/AnimatorTriggerSetter.h"

namespace tilefall {

void AnimatorTriggerSetter::OnEnable() {
    if (gameEvent)
        gameEvent->RegisterListener(GameEvent::Listener::Make<&AnimatorTriggerSetter::OnEventRaised>(this));
    if (startOnEnable && animator) animator->SetTrigger(TriggerName);
}

void AnimatorTriggerSetter::OnDisable() {
    if (gameEvent)
        gameEvent->UnRegisterListener(GameEvent::Listener::Make<&AnimatorTriggerSetter::OnEventRaised>(this));
}

void AnimatorTriggerSetter::OnEventRaised(const EventArgs&) {
    if (animator) animator->SetTrigger(TriggerName);
}

}  // namespace tilefall
