#pragma once
// The colour set of the current theme, read by every coloured element. BackgroundManager fills
// it from the current background's theme; stackLetter_fade and guideColor keep their own values.
#include "engine/Color.h"

namespace tilefall {

struct BackgroundInfoClass;

class UIColor {
  public:
    using Color = engine::Color;

    Color btnMenuColor;
    Color stackLetter_normal{0.96f, 0.93f, 0.86f, 1.f};
    Color stackLetter_selected{1.f, 0.78f, 0.35f, 1.f};
    Color stackLetter_fade;
    Color base_LayerBack;
    Color base_LayerTop;
    Color textColor{0.2f, 0.2f, 0.25f, 1.f};
    Color wordHolder_LayerBack;
    Color wordHolder_LayerTop;
    Color guideColor{0.55f, 0.85f, 0.55f, 1.f};
    // The letters drawn on tiles and slots.
    Color letterColor{0.09f, 0.2f, 0.23f, 1.f};

    // Copies a background's theme into the set.
    void SetColor(const BackgroundInfoClass& info);
    void SetColor(Color btnMenu, Color stackNormal, Color stackSelected, Color layerBack, Color layerTop,
                  Color text, Color wordHolderBack);
};

}  // namespace tilefall
