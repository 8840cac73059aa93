#include "play/WordTutorial.h"

#include <algorithm>

#include "board/StackCell.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "play/TutorialHandController.h"

namespace tilefall {

namespace {

using Corners = std::array<engine::Vec2, 4>;  // lower-left, upper-left, upper-right, lower-right

// The cell's corners where it comes to rest: a tile still gliding into its place is measured
// at the end of its glide.
Corners restingCorners(const StackCell& cell) {
    Corners c = cell.rectTransform().GetWorldCorners();
    const engine::RectTransform* parent = cell.rectTransform().parent();
    if (!parent) return c;
    const engine::Vec2 shift = parent->TransformPoint(cell.endPosition) -
                               parent->TransformPoint(cell.rectTransform().localPosition());
    for (engine::Vec2& p : c) p = p + shift;
    return c;
}

engine::Vec2 centre(const Corners& c) {
    return (c[0] + c[2]) * 0.5f;
}

void place(engine::RectTransform& r, engine::Vec2 lowerLeft, engine::Vec2 size) {
    r.SetSize({std::max(0.f, size.x), std::max(0.f, size.y)});
    r.SetPosition(lowerLeft);
}

}  // namespace

void WordTutorial::Init(StackCell* startCell, StackCell* endCell, const std::string& text) {
    if (!startCell || !endCell) return;
    if (dialogText) dialogText->SetText(text);
    const Corners a = restingCorners(*startCell);
    const Corners b = restingCorners(*endCell);
    if (tutorialHand) tutorialHand->init(centre(a), centre(b));

    // The dialog stands one cell height above the higher of the two cells.
    const Corners& higher = centre(a).y > centre(b).y ? a : b;
    const float top = (higher[1].y + higher[2].y) * 0.5f;
    const float bottom = (higher[0].y + higher[3].y) * 0.5f;
    const float x = centre(rectTransform().GetWorldCorners()).x + dialogPosition.x;
    if (dialogTransform) dialogTransform->SetPosition({x, top + (top - bottom)});

    // The region covers the cells from the first to the last, in a row or in a column.
    Box box;
    box.min = {std::min(a[0].x, b[0].x), std::min(a[0].y, b[0].y)};
    const engine::Vec2 max{std::max(a[2].x, b[2].x), std::max(a[2].y, b[2].y)};
    box.size = max - box.min;
    placeRegion(box);
}

void WordTutorial::placeRegion(const Box& box) {
    region_ = box;
    if (touchableRegionRect) place(*touchableRegionRect, box.min, box.size);
    placeBlockers();
}

void WordTutorial::placeBlockers() {
    if (!blockers[0]) return;
    const Corners screen = rectTransform().GetWorldCorners();
    const engine::Vec2 lo = screen[0], hi = screen[2];
    const engine::Vec2 rMin = region_.min, rMax = region_.min + region_.size;
    place(*blockers[0], lo, {hi.x - lo.x, rMin.y - lo.y});
    place(*blockers[1], {lo.x, rMax.y}, {hi.x - lo.x, hi.y - rMax.y});
    place(*blockers[2], {lo.x, rMin.y}, {rMin.x - lo.x, region_.size.y});
    place(*blockers[3], {rMax.x, rMin.y}, {hi.x - rMax.x, region_.size.y});
}

}  // namespace tilefall
