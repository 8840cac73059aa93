/*
 * Computes rectangles and transforms on demand from the anchors, pivot, offset, size delta, scale
 * and rotation; nothing derived is cached. Sizes and matrices are found by walking up through the
 * parents, ending at the canvas rectangle for a root. Setters return early when the value is
 * unchanged, and otherwise mark either a redraw or a layout pass through RedrawSignal.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/RedrawSignal.h"

namespace engine {

void RectTransform::Changed() {
    RedrawSignal::Mark();
}
// Used by the setters of anchors, pivot and size delta; offset, scale and rotation leave the
// rectangle's own size alone and go through Changed.
void RectTransform::Resized() {
    RedrawSignal::MarkLayout();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (anchorMin_ == v) return;
    anchorMin_ = v;
    Resized();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    if (anchorMax_ == v) return;
    anchorMax_ = v;
    Resized();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Resized();
}
void RectTransform::SetPivot(Vec2 v) {
    if (pivot_ == v) return;
    pivot_ = v;
    Resized();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (anchoredPosition_ == v) return;
    anchoredPosition_ = v;
    Changed();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    Resized();
}
void RectTransform::SetLocalScale(Vec2 v) {
    if (localScale_ == v) return;
    localScale_ = v;
    Changed();
}
void RectTransform::SetRotation(float degrees) {
    if (rotation_ == degrees) return;
    rotation_ = degrees;
    Changed();
}

// Pivot, scale and rotation keep their values.
void RectTransform::Stretch() {
    anchorMin_ = Vec2::Zero();
    anchorMax_ = Vec2::One();
    sizeDelta_ = Vec2::Zero();
    anchoredPosition_ = Vec2::Zero();
    Resized();
}

RectTransform* RectTransform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->rect() : nullptr;
}

// A parent's rectangle is in its own local frame, with its pivot at the origin, while the canvas
// rectangle starts at (0, 0).
Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = parent()) return p->rect();
    return {0.f, 0.f, canvasSize_.x, canvasSize_.y};
}

Rect RectTransform::rect() const {
    return RectIn(ParentRect());
}

Rect RectTransform::RectIn(const Rect& pr) const {
    // With a parent 1080 wide, anchors 0 to 1 and a size delta of -80, the width is 1000; equal
    // anchors make the size delta the whole size.
    Vec2 size = Vec2::Scale(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    // The corner is offset so that the pivot lands on the origin: width 100 with pivot 0.5 runs
    // from -50 to 50.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
    // Solves the size formula in RectIn for the size delta, so the result holds for the present
    // parent size; with stretched anchors it changes again when the parent does.
    SetSizeDelta(size - Vec2::Scale(ParentRect().size(), anchorMax_ - anchorMin_));
}

namespace {
Vec2 AnchorReference(const Rect& pr, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot) {
    Vec2 lo = pr.min() + Vec2::Scale(pr.size(), anchorMin);
    Vec2 hi = pr.min() + Vec2::Scale(pr.size(), anchorMax);
    return lo + Vec2::Scale(hi - lo, pivot);
}
}  // namespace

Vec2 RectTransform::localPosition() const {
    return AnchorReference(ParentRect(), anchorMin_, anchorMax_, pivot_) + anchoredPosition_;
}

void RectTransform::SetLocalPosition(Vec2 p) {
    SetAnchoredPosition(p - AnchorReference(ParentRect(), anchorMin_, anchorMax_, pivot_));
}

Affine2 RectTransform::LocalToParent() const {
    return LocalToParentIn(ParentRect());
}

Affine2 RectTransform::LocalToParentIn(const Rect& pr) const {
    return Affine2::TRS(AnchorReference(pr, anchorMin_, anchorMax_, pivot_) + anchoredPosition_, rotation_,
                        localScale_);
}

Affine2 RectTransform::LocalToWorld() const {
    // The parent's matrix stands on the left, so a point goes through the local transform first
    // and then up the tree.
    if (const RectTransform* p = parent()) return p->LocalToWorld() * LocalToParent();
    return LocalToParent();
}

Vec2 RectTransform::position() const {
    return LocalToWorld().Apply({0.f, 0.f});
}

void RectTransform::SetPosition(Vec2 world) {
    const RectTransform* p = parent();
    // The world point is taken into the parent's frame because local positions are measured there;
    // for a root, that frame is the canvas itself.
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Affine2 m = LocalToWorld();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}

int RectTransform::GetSiblingIndex() const {
    return owner_->GetSiblingIndex();
}
void RectTransform::SetSiblingIndex(int index) {
    owner_->SetSiblingIndex(index);
}
void RectTransform::SetAsFirstSibling() {
    owner_->SetSiblingIndex(0);
}
void RectTransform::SetAsLastSibling() {
    owner_->SetSiblingIndex(1 << 30);
}

}  // namespace engine
