#pragma once
// A simple scroll view: dragging moves `content` inside `viewport` (this object when not set)
// along the enabled axes, kept so that the content covers the viewport (or sits at its top-left
// when smaller). A released drag flings on: the content keeps the finger's speed and slows down
// by `decelerationRate` per second until it stops or meets an end. Put a RectMask on the viewport
// to clip.
#include "engine/Component.h"
#include "engine/PointerHandlers.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace engine {

class ScrollRect : public Component, public IDragHandler {
  public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    // Fling after a released drag, slowing to `decelerationRate` of its speed each second.
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Called with the normalized position after each move.
    Signal<Vec2> onValueChanged;

    // Viewport units per second of the fling under way (zero while dragged or at rest).
    Vec2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }
    // Ends a fling at once (the content stays where it is).
    void StopMovement() { velocity_ = {}; }

    // 0 = left/bottom, 1 = right/top, as in the usual convention of scroll bars.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void Update() override;

  private:
    // Below this speed (viewport units per second) a fling has ended.
    static constexpr float kRestSpeed = 2.f;
    struct Extents {
        Rect view;     // viewport rectangle in viewport space
        Rect content;  // content bounds in viewport space
    };
    bool Measure(Extents& out) const;
    // Moves the content by `delta` (viewport space), then clamps; returns the part of `delta`
    // that the clamping took back.
    Vec2 MoveContent(Vec2 delta);
    RectTransform& Viewport() const;

    Vec2 startPosition_{};  // last pointer position seen by the drag, viewport space
    Vec2 velocity_{};       // of the fling, or the finger's smoothed speed while dragging
    Vec2 moved_{};          // finger movement since the last frame's speed sample
    bool dragging_ = false;
};

}  // namespace engine
