/*
 * Resizes the component's rectangle to the preferred size of its content, when asked to.
 */
#include "engine/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"

namespace engine {

void ContentSizeFitter::Fit() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    RectTransform& r = rectTransform();
    Vec2 size = r.size();
    Vec2 preferred = LayoutGroup::PreferredSizeOf(gameObject());
    if (horizontalFit != FitMode::Unconstrained) size.x = preferred.x;
    // An unconstrained axis keeps its size: 100 by 40 with preferred 150 by 60, fitted only
    // horizontally, becomes 150 by 40.
    if (verticalFit != FitMode::Unconstrained) size.y = preferred.y;
    r.SetSize(size);
}

}  // namespace engine
