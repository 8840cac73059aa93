/*
 * Turns pointer drags and flings into moves of the content. Drags, flings and
 * SetNormalizedPosition all go through MoveContent, which shifts the content, measures it again in
 * viewport space and pushes it back if it left a gap. During a drag, OnDrag gathers the finger's
 * movement in moved_ and Update turns it into velocity_; after release, Update spends that
 * velocity until it fades or meets an end.
 */
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

RectTransform& ScrollRect::Viewport() const {
    return viewport ? viewport->rect() : rectTransform();
}

bool ScrollRect::Measure(Extents& out) const {
    if (!content) return false;
    RectTransform& view = Viewport();
    out.view = view.rect();
    auto corners = content->rect().GetWorldCorners();
    Vec2 lo = view.InverseTransformPoint(corners[0]), hi = lo;
    // The content may be turned or scaled against the viewport, so the bounds are taken over all
    // the corners.
    for (Vec2 c : corners) {
        Vec2 p = view.InverseTransformPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    out.content = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

namespace {
// Offset that brings [lo, lo+size] to cover [vlo, vlo+vsize], or to start at `alignTo` when shorter.
float Clamp(float lo, float size, float vlo, float vsize, bool alignHigh) {
    // Checked first, since short content cannot cover both edges. With a view of 0 to 100, content
    // from 20 to 60 aligned high moves by 40; content from -150 to 50 is longer than the view and
    // takes the last branch, moving by 50.
    if (size <= vsize) return alignHigh ? (vlo + vsize) - (lo + size) : vlo - lo;
    if (lo > vlo) return vlo - lo;
    if (lo + size < vlo + vsize) return (vlo + vsize) - (lo + size);
    return 0.f;
}
}  // namespace

Vec2 ScrollRect::MoveContent(Vec2 delta) {
    if (!content) return {};
    if (!horizontal) delta.x = 0.f;
    if (!vertical) delta.y = 0.f;
    RectTransform& c = content->rect();
    RectTransform& view = Viewport();
    // Viewport-space delta to the content parent's space.
    auto toParent = [&](Vec2 d) {
        RectTransform* p = c.parent();
        if (!p) return d;
        // Subtracting the converted origin leaves out the offset between the two spaces and keeps
        // their scale and rotation.
        Vec2 a = p->InverseTransformPoint(view.TransformPoint({0, 0}));
        Vec2 b = p->InverseTransformPoint(view.TransformPoint(d));
        return b - a;
    };
    c.SetAnchoredPosition(c.anchoredPosition() + toParent(delta));
    Extents e;
    Measure(e);
    Vec2 fix{horizontal ? Clamp(e.content.x, e.content.width, e.view.x, e.view.width, false) : 0.f,
             vertical ? Clamp(e.content.y, e.content.height, e.view.y, e.view.height, true) : 0.f};
    if (fix.x != 0.f || fix.y != 0.f) c.SetAnchoredPosition(c.anchoredPosition() + toParent(fix));
    // Raised on every call that has content, even if the clamping undid the whole move.
    onValueChanged.Invoke(normalizedPosition());
    // Points against the delta: a move of 30 with 10 left to go gives -20.
    return fix;
}

Vec2 ScrollRect::normalizedPosition() const {
    Extents e;
    if (!Measure(e)) return {0.f, 1.f};
    auto axis = [](float lo, float size, float vlo, float vsize, float whenShort) {
        float range = size - vsize;
        // Nothing to scroll reads as the top-left, 0 across and 1 up, which also avoids dividing
        // by zero. Otherwise content starting at -150 with size 400 in a view of 0 to 100 gives
        // 150 / 300 = 0.5.
        if (range <= 0.f) return whenShort;
        return std::clamp((vlo - lo) / range, 0.f, 1.f);
    };
    return {axis(e.content.x, e.content.width, e.view.x, e.view.width, 0.f),
            axis(e.content.y, e.content.height, e.view.y, e.view.height, 1.f)};
}

void ScrollRect::SetNormalizedPosition(Vec2 target) {
    Extents e;
    if (!Measure(e)) return;
    target = {std::clamp(target.x, 0.f, 1.f), std::clamp(target.y, 0.f, 1.f)};
    Vec2 now = normalizedPosition();
    // Zero for content that fits, so no move is asked for. With a range of 300, going from 0.5 to
    // 0.75 moves the content by -75.
    float rangeX = std::max(0.f, e.content.width - e.view.width);
    float rangeY = std::max(0.f, e.content.height - e.view.height);
    // Content moves opposite to the normalized position.
    MoveContent({-(target.x - now.x) * rangeX, -(target.y - now.y) * rangeY});
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    // Starts at the press rather than the current position, so the first OnDrag makes up for
    // movement before the drag began.
    startPosition_ = Viewport().InverseTransformPoint(e.pressPosition);
    velocity_ = {};
    moved_ = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    Vec2 now = Viewport().InverseTransformPoint(e.position);
    MoveContent(now - startPosition_);
    // Sums the finger's own path, including what the clamping took back, as several drag events
    // may arrive in one frame.
    moved_ = moved_ + (now - startPosition_);
    startPosition_ = now;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    moved_ = {};
    if (!inertia) velocity_ = {};
}

void ScrollRect::Update() {
    const float dt = Time::unscaledDeltaTime();
    // Guards the division by dt below.
    if (dt <= 0.f) return;
    if (dragging_) {
        // The finger's speed, smoothed over the last frames so that one jerk does not decide the fling.
        const Vec2 speed = moved_ * (1.f / dt);
        // Moves four fifths of the way to the new sample: from rest, a steady 1000 reads as 800,
        // then 960. A finger held still before release lets the speed die away as quickly.
        velocity_ = velocity_ + (speed - velocity_) * 0.8f;
        moved_ = {};
        return;
    }
    if (velocity_.x == 0.f && velocity_.y == 0.f) return;
    // A finger landing on the moving content catches it.
    const Input& input = Engine::Instance().input();
    if (input.GetMouseButtonDown(0) &&
        Viewport().rect().Contains(Viewport().InverseTransformPoint(input.mousePosition()))) {
        StopMovement();
        return;
    }
    // The power makes the slowdown independent of the frame rate: two steps of half a second
    // multiply to the same factor as one of a second.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    // The drag samples both axes; without this, a disabled one would keep the fling going with
    // nothing moving.
    if (!horizontal) velocity_.x = 0.f;
    if (!vertical) velocity_.y = 0.f;
    const Vec2 step = velocity_ * dt;
    const Vec2 held = MoveContent(step);
    // An end of the content stops the fling along that axis.
    if (held.x != 0.f) velocity_.x = 0.f;
    if (held.y != 0.f) velocity_.y = 0.f;
    // The decay alone would approach zero without reaching it for a long time, so slow speeds are
    // cut off.
    if (std::abs(velocity_.x) < kRestSpeed) velocity_.x = 0.f;
    if (std::abs(velocity_.y) < kRestSpeed) velocity_.y = 0.f;
    // Asks for further frames while the fling lasts, since no input event may come to cause them.
    if (velocity_.x != 0.f || velocity_.y != 0.f) Engine::Instance().MarkBusy();
}

}  // namespace engine
