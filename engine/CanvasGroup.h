#pragma once
// Fades a subtree (alpha multiplies down the tree) and can make it non-interactable or let the
// pointer pass through it.
#include "engine/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    // Buttons below are not interactable when false.
    bool interactable = true;
    // Graphics below are not hit by the pointer when false.
    bool blocksRaycasts = true;

    // Whether every live group on `object` and its ancestors allows interaction.
    static bool AllowsInteraction(const GameObject& object);

  private:
    float alpha_ = 1.f;
};

}  // namespace engine
