/*
 * Runs two things side by side when a row opens or closes: the animator's clip and a height change
 * computed in Update. They end independently, the clip through its hook and the resize by its own
 * clock, so IsAnimating tells nothing about the height.
 */
#include "shell/EmptyLevel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace tilefall {

// A parent 1000 wide gives a row of 950; without a parent the row keeps its width.
void EmptyLevel::Awake() {
    // Sized on start: most of the list's width, a closed row's height.
    engine::RectTransform& r = rectTransform();
    const engine::RectTransform* parent = r.parent();
    const float width = parent ? parent->rect().width * widthShare : r.size().x;
    r.SetSizeDelta({width, open_ ? openHeight : closedHeight});
}

bool EmptyLevel::IsAnimating() const {
    return animator && animator->IsEnabled();
}

float EmptyLevel::height() const {
    return rectTransform().size().y;
}

void EmptyLevel::SetHeight(float h) {
    engine::RectTransform& r = rectTransform();
    if (r.size().y != h) r.SetSizeDelta({r.size().x, h});
}

void EmptyLevel::Open() {
    open_ = true;
    if (entriesGroup) entriesGroup->blocksRaycasts = true;
    // The animator is enabled while the object is inactive, so that reactivating the row starts it
    // in its default state, the opening.
    gameObject().SetActive(false);
    if (animator) animator->SetEnabled(true);
    gameObject().SetActive(true);
    // Starting from the present height lets a row reversed halfway continue without a jump.
    from_ = height();
    to_ = openHeight;
    resizeStart_ = engine::Time::time();
}

void EmptyLevel::Close() {
    open_ = false;
    if (entriesGroup) entriesGroup->blocksRaycasts = false;
    if (animator) {
        animator->SetEnabled(true);
        // Closing is not the default state, so it has to be played by name.
        animator->Play("EmptyLevel_close");
    }
    from_ = height();
    to_ = closedHeight;
    resizeStart_ = engine::Time::time();
}

void EmptyLevel::Update() {
    // A negative start time means no resize is running.
    if (resizeStart_ < 0.0) return;
    const float t =
        resizeDuration > 0.f
            ? std::clamp(static_cast<float>((engine::Time::time() - resizeStart_) / resizeDuration), 0.f, 1.f)
            : 1.f;
    // Fast at first, then slowing: at t = 0.5 eased is 1 - 0.125 = 0.875, so a row opening from
    // 250 to 2100 is already 1868.75 tall.
    const float eased = 1.f - (1.f - t) * (1.f - t) * (1.f - t);  // ease-out cubic
    SetHeight(from_ + (to_ - from_) * eased);
    if (t >= 1.f) {
        resizeStart_ = -1.0;
    } else {
        engine::Engine::Instance().MarkBusy();
    }
}

void EmptyLevel::OnAnimationHook(std::string_view hook) {
    if (hook == "Animator_Deactive") Animator_Deactive();
}

void EmptyLevel::Animator_Deactive() {
    if (animator) animator->SetEnabled(false);
}

}  // namespace tilefall
