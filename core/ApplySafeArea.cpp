/*
 * Copies the safe panel's upper-right anchor on activation; later changes to the panel are picked
 * up at the next activation.
 */
#include "core/ApplySafeArea.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace tilefall {

void ApplySafeArea::OnEnable() {
    if (!safePanel) {
        engine::Log::Warning("ApplySafeArea on " + gameObject().name + ": no safe panel");
        return;
    }
    rectTransform().SetAnchorMax(safePanel->anchorMax());
}

}  // namespace tilefall
