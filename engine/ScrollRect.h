#pragma once
// A simple scroll view: dragging moves `content` inside `viewport` (this object when not set)
// along the enabled axes, kept so that the content covers the viewport (or sits at its top-left
// when smaller). No inertia. Put a RectMask on the viewport to clip.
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
    // Called with the normalized position after each move.
    Signal<Vec2> onValueChanged;

    // 0 = left/bottom, 1 = right/top, as in the usual convention of scroll bars.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

  private:
    struct Extents {
        Rect view;     // viewport rectangle in viewport space
        Rect content;  // content bounds in viewport space
    };
    bool Measure(Extents& out) const;
    // Moves the content by `delta` (viewport space), then clamps.
    void MoveContent(Vec2 delta);
    RectTransform& Viewport() const;

    Vec2 startPosition_{};  // last pointer position seen by the drag, viewport space
};

}  // namespace engine
