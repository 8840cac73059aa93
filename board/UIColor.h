#pragma once
// The colour set of the current theme, read by every coloured element of the board. A minimal
// form holding the colours the board reads; the theme code fills it.
#include "engine/Color.h"

namespace tilefall {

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
};

}  // namespace tilefall
