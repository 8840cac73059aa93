#pragma once
// Cancels the safe-area inset for a frame laid inside the safe panel: on waking it computes
// anchorMax = 2 x its own upper-right anchor - the safe panel's, and applies it whenever it
// becomes active.
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Vec2.h"

namespace tilefall {

class IgnoreSafeArea : public engine::Component {
  public:
    engine::RectTransform* safePanel = nullptr;
    engine::Vec2 anchorMax{1.f, 1.f};

    void Awake() override;
    void OnEnable() override;
};

}  // namespace tilefall
