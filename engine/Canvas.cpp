/*
 * Stores the sorting settings of a canvas and requests a redraw only when a value really changes.
 */
#include "engine/Canvas.h"

#include "engine/RedrawSignal.h"

namespace engine {

void Canvas::SetOverrideSorting(bool on) {
    if (overrideSorting_ == on) return;
    overrideSorting_ = on;
    RedrawSignal::Mark();
}

void Canvas::SetSortingOrder(int order) {
    if (sortingOrder_ == order) return;
    sortingOrder_ = order;
    RedrawSignal::Mark();
}

}  // namespace engine
