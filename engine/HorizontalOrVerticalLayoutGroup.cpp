/*
 * Lays out rows and columns with one algorithm, written in terms of a main axis along the line and
 * a cross axis over it. PreferredSize adds up the main sizes and takes the largest cross size.
 * Arrange goes over the children twice: first to find the spare room, then to place each one while
 * pos advances. Offsets grow away from the upper-left corner, so the vertical one is subtracted
 * from top.
 */
#include "engine/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

namespace {
// Main axis / cross axis views of a vector.
float Main(Vec2 v, bool vertical) {
    return vertical ? v.y : v.x;
}
float Cross(Vec2 v, bool vertical) {
    return vertical ? v.x : v.y;
}
}  // namespace

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    float main = 0.f, cross = 0.f;
    int n = 0;
    for (GameObject* child : gameObject().children()) {
        if (!TakesPart(*child)) continue;
        Vec2 s = SizeOf(*child, childControlWidth, childControlHeight);
        main += Main(s, vertical_);
        cross = std::max(cross, Cross(s, vertical_));
        ++n;
    }
    // Gaps lie only between children; without the check, an empty group would subtract one.
    if (n > 1) main += spacing * static_cast<float>(n - 1);
    float padMain = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
    float padCross = vertical_ ? padding.left + padding.right : padding.top + padding.bottom;
    main += padMain;
    cross += padCross;
    return vertical_ ? Vec2{cross, main} : Vec2{main, cross};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    const auto& children = gameObject().children();
    const Rect r = rectTransform().rect();
    const float left = r.x + padding.left, top = r.y + r.height - padding.top;
    const Vec2 inner{r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    int n = 0;
    float total = 0.f;
    for (GameObject* child : children) {
        if (!TakesPart(*child)) continue;
        total += Main(SizeOf(*child, childControlWidth, childControlHeight), vertical_);
        ++n;
    }
    if (n == 0) return;
    total += spacing * static_cast<float>(n - 1);
    // Inner size 300 with two children of 100 and spacing 20 leaves 300 - 220 = 80 spare, so
    // expanding adds a share of 40 to each cell.
    const float spare = Main(inner, vertical_) - total;
    const float share = expandMain && spare > 0.f ? spare / static_cast<float>(n) : 0.f;
    const float alignMain = vertical_ ? AnchorYFromTop(childAlignment) : AnchorX(childAlignment);
    const float alignCross = vertical_ ? AnchorX(childAlignment) : AnchorYFromTop(childAlignment);
    // Shares use up all the spare room, which leaves nothing to align. Children that overflow
    // start at the padded edge, because negative spare room counts as zero.
    float pos = share > 0.f ? 0.f : std::max(0.f, spare) * alignMain;

    for (std::size_t k = 0; k < children.size(); ++k) {
        // Only the index is mirrored; the child list itself keeps its order.
        GameObject* child = children[reverseArrangement ? children.size() - 1 - k : k];
        if (!TakesPart(*child)) continue;
        Vec2 s = SizeOf(*child, childControlWidth, childControlHeight);
        float cell = Main(s, vertical_) + share;
        // A controlled child fills its cell, share included. Another keeps its size and is aligned
        // inside: 100 in a cell of 140 moves by 20 at alignment 0.5.
        float mainSize = controlMain ? cell : Main(s, vertical_);
        // Filling the cross axis takes both control and expand; with either one missing, the child
        // keeps its measured size.
        float crossSize = controlCross && expandCross ? Cross(inner, vertical_) : Cross(s, vertical_);
        float mainOffset = pos + (cell - mainSize) * alignMain;
        // Not limited to zero, unlike the main axis: a child larger than the inner size gets a
        // negative offset and, at 0.5, sticks out equally on both sides.
        float crossOffset = (Cross(inner, vertical_) - crossSize) * alignCross;
        Vec2 size = vertical_ ? Vec2{crossSize, mainSize} : Vec2{mainSize, crossSize};
        Vec2 upperLeft = vertical_ ? Vec2{left + crossOffset, top - mainOffset}
                                   : Vec2{left + mainOffset, top - crossOffset};
        Place(*child, upperLeft, size);
        // Advances by the cell, not the child's size, so the shares also spread out children that
        // are not controlled.
        pos += cell + spacing;
    }
}

}  // namespace engine
