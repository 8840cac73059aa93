#pragma once
// A clickable control: onClick runs when a click reaches it while it is interactable (its own
// flag and every CanvasGroup above it). Needs a raycast target (an Image) on its object or below.
#include "engine/Component.h"
#include "engine/PointerHandlers.h"
#include "engine/Signal.h"

namespace engine {

class Button : public Component,
               public IPointerClickHandler,
               public IPointerDownHandler,
               public IPointerUpHandler {
  public:
    Signal<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, active and enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;
    // Held down by the pointer right now.
    bool isPressed() const { return pressed_; }

    void OnPointerClick(const PointerEventData& e) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override { pressed_ = false; }

  private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
