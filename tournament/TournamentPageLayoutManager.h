#pragma once
// The tournament page's layout: title on top, the banner below it at its aspect ratio, and the
// ranking list filling the rest, overlapping the banner's lower 46 units.
#include "engine/Component.h"

namespace engine {
class RectTransform;
}

namespace tilefall {

class TournamentPageLayoutManager : public engine::Component {
  public:
    static constexpr float kOverlap = 46.f;

    engine::RectTransform* titleRect = nullptr;
    engine::RectTransform* bannerRect = nullptr;
    engine::RectTransform* scrollViewRect = nullptr;
    engine::RectTransform* rectTransform_ = nullptr;  // the page
    float bannerAspect = 1.753883f;

    void updateLayout();
    void Awake() override { updateLayout(); }
};

}  // namespace tilefall
