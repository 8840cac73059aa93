/*
 * Reduces a rectangle's world corners to the smallest upright box around them, so the order of the
 * corners does not matter.
 */
#include "tests/support/CanvasBox.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace tilefall::test {

Box BoxOf(const engine::GameObject& o) {
    const auto corners = o.rect().GetWorldCorners();
    // Starts from a real corner; starting from zero would stretch the box to the origin.
    Box b{corners[0].x, corners[0].x, corners[0].y, corners[0].y};
    for (const auto& c : corners) {
        b.left = std::min(b.left, c.x), b.right = std::max(b.right, c.x);
        b.top = std::max(b.top, c.y), b.bottom = std::min(b.bottom, c.y);
    }
    return b;
}

}  // namespace tilefall::test
