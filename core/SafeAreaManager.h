#pragma once
// Fits the upper-right anchor of every frame in rects_list to the safe panel's when it starts.
#include <vector>

#include "engine/Component.h"
#include "engine/RectTransform.h"

namespace tilefall {

class SafeAreaManager : public engine::Component {
  public:
    std::vector<engine::RectTransform*> rects_list;
    // The panel the platform's safe-area component fits to the device's safe area.
    engine::RectTransform* safePanel = nullptr;

    void Start() override;
};

}  // namespace tilefall
