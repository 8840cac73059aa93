#pragma once
// Placement of a GameObject's rectangle inside its parent's rectangle.
//
// Canvas space: origin at the lower-left corner of the reference canvas (1080 x 1920 units by
// default), x to the right, y up. Root objects are placed inside the canvas rectangle.
// A rectangle's size is parentSize * (anchorMax - anchorMin) + sizeDelta; its pivot sits at
// localPosition = (the anchor point of the parent rectangle, blended by pivot) + anchoredPosition.
// The local frame of an object has its origin at the pivot, then scale and rotation (z degrees,
// counter-clockwise) apply.
#include <array>

#include "engine/Affine2.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

class GameObject;

class RectTransform {
  public:
    explicit RectTransform(GameObject& owner) : owner_(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 localScale() const { return localScale_; }
    float rotation() const { return rotation_; }

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetLocalScale(Vec2 v);
    void SetRotation(float degrees);

    // Fills the parent: anchors 0..1, no size delta, no offset.
    void Stretch();
    // Sets sizeDelta so that the rectangle gets this size under its current anchors.
    void SetSize(Vec2 size);
    // Position of the pivot in the parent's local frame.
    Vec2 localPosition() const;
    void SetLocalPosition(Vec2 p);
    // The rectangle in its own local frame (pivot at the origin).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }

    // World (canvas) position of the pivot.
    Vec2 position() const;
    void SetPosition(Vec2 world);
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vec2, 4> GetWorldCorners() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    // Whether the world point falls inside the rectangle.
    bool ContainsWorldPoint(Vec2 world) const { return rect().Contains(InverseTransformPoint(world)); }
    Affine2 LocalToWorld() const;
    Affine2 LocalToParent() const;
    // The same, given the parent's rectangle (tree walks that already know it).
    Rect RectIn(const Rect& parentRect) const;
    Affine2 LocalToParentIn(const Rect& parentRect) const;
    static Rect CanvasRect() { return {0.f, 0.f, canvasSize_.x, canvasSize_.y}; }

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    GameObject& gameObject() const { return *owner_; }
    RectTransform* parent() const;

    static Vec2 CanvasSize() { return canvasSize_; }
    static void SetCanvasSize(Vec2 size) { canvasSize_ = size; }

  private:
    Rect ParentRect() const;
    void Changed();
    void Resized();

    GameObject* owner_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.f, 100.f};
    Vec2 localScale_{1.f, 1.f};
    float rotation_ = 0.f;

    static inline Vec2 canvasSize_{1080.f, 1920.f};
};

}  // namespace engine
