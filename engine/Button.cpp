/*
 * Turns pointer events into clicks and a pressed flag, testing interactability anew at each event.
 */
#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RedrawSignal.h"

namespace engine {

void Button::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    RedrawSignal::Mark();
}

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
    // Decided at the moment of pressing: becoming non-interactable while held leaves the flag set
    // until the pointer is released or the component disabled.
    pressed_ = IsInteractable();
}
void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}

}  // namespace engine
