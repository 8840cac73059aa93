/*
 * Computes the frame's upper-right anchor once on waking and applies it on enabling; an own anchor
 * of 1 and a panel at 0.9 give 1.1.
 */
#include "core/IgnoreSafeArea.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace tilefall {

void IgnoreSafeArea::Awake() {
    anchorMax = rectTransform().anchorMax();
    if (!safePanel) {
        engine::Log::Warning("IgnoreSafeArea on " + gameObject().name + ": no safe panel");
        return;
    }
    anchorMax = rectTransform().anchorMax() * 2.f - safePanel->anchorMax();
}

void IgnoreSafeArea::OnEnable() {
    rectTransform().SetAnchorMax(anchorMax);
}

}  // namespace tilefall
