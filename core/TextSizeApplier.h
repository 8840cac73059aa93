#pragma once
// Keeps the scenes' text scale at the player's text size: applied when the scene wakes and again
// at once whenever the setting changes, so every screen, built or still to come, follows it.
#include "engine/Component.h"

namespace tilefall {

class AccessibilityOptions;

class TextSizeApplier : public engine::Component {
  public:
    AccessibilityOptions* options = nullptr;

    void Awake() override;
    void OnDestroy() override;

  private:
    void Apply() const;
    int listener_ = 0;
};

}  // namespace tilefall
