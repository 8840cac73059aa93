/*
 * Measures and places a grid of equal cells. PreferredSize and Arrange both count the children
 * that take part, get a column count from Columns and round the rows up, so the two agree while
 * the rectangle keeps its width. Both read the current rectangle, so its width must be settled
 * before either runs.
 */
#include "engine/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

int GridLayoutGroup::ActiveChildren() const {
    int n = 0;
    for (GameObject* child : gameObject().children()) n += TakesPart(*child) ? 1 : 0;
    return n;
}

int GridLayoutGroup::Columns(int count, float innerWidth) const {
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return fixed;
        case Constraint::FixedRowCount:
            // Rounds up so that no child is left over: 7 children in 3 rows give (7 + 2) / 3 = 3
            // columns.
            return std::max(1, (count + fixed - 1) / fixed);
        default:
            // A row has one gap fewer than cells, so one gap is added before dividing: width 320,
            // cells of 100 and gaps of 10 give 330 / 110 = 3. The 0.001 keeps an exact fit from
            // rounding down to 2.
            return std::max(1, static_cast<int>(
                                   std::floor((innerWidth + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const int n = ActiveChildren();
    const float innerWidth = rectTransform().rect().width - padding.left - padding.right;
    // Without children one column still counts, so the width is a cell plus padding while the
    // height is padding alone.
    const int cols = std::max(1, std::min(Columns(n, innerWidth), std::max(n, 1)));
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    float w = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
    float h =
        rows == 0 ? 0.f : static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange() {
    const int n = ActiveChildren();
    if (n == 0) return;
    const Rect r = rectTransform().rect();
    const Vec2 inner{r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
    const int cols = std::min(Columns(n, inner.x), n);
    const int rows = (n + cols - 1) / cols;
    const Vec2 block{static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x,
                     static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    // Negative spare room counts as zero, so a block too large for the rectangle starts at the
    // padded corner and overflows right and down.
    const float startX = r.x + padding.left + std::max(0.f, inner.x - block.x) * AnchorX(childAlignment);
    const float startY =
        r.y + r.height - padding.top - std::max(0.f, inner.y - block.y) * AnchorYFromTop(childAlignment);
    int i = 0;
    for (GameObject* child : gameObject().children()) {
        if (!TakesPart(*child)) continue;
        const int col = i % cols, row = i / cols;
        Place(*child,
              {startX + static_cast<float>(col) * (cellSize.x + spacing.x),
               startY - static_cast<float>(row) * (cellSize.y + spacing.y)},
              cellSize);
        // Counts only children that take part, so a skipped child leaves no empty cell.
        ++i;
    }
}

}  // namespace engine
