#pragma once
// Fits its own frame's upper-right anchor to the safe panel's each time it becomes active.
#include "engine/Component.h"
#include "engine/RectTransform.h"

namespace tilefall {

class ApplySafeArea : public engine::Component {
  public:
    // The panel the platform's safe-area component fits to the device's safe area.
    engine::RectTransform* safePanel = nullptr;

    void OnEnable() override;
};

}  // namespace tilefall
