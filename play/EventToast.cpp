/*
 * OnDisable rebuilds the listener from the same method and object as OnEnable, so the removal
 * matches the registration; unset pointers are skipped.
 */
#include "play/EventToast.h"

#include "play/Toast.h"

namespace tilefall {

void EventToast::OnEnable() {
    if (gameEvent) gameEvent->RegisterListener(GameEvent::Listener::Make<&EventToast::OnEvent>(this));
}

void EventToast::OnDisable() {
    if (gameEvent) gameEvent->UnRegisterListener(GameEvent::Listener::Make<&EventToast::OnEvent>(this));
}

void EventToast::OnEvent() {
    if (toast) toast->SetData(kind, "");
}

}  // namespace tilefall
