#pragma once
// Sizes its own rectangle to its content along the chosen axes: the preferred size of its
// layout group or text (or the LayoutElement's values).
#include "engine/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit now.
    void Fit();
};

}  // namespace engine
