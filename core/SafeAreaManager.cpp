/*
 * Copies the safe panel's anchor to the listed frames once, in Start, skipping null entries;
 * without a panel they keep their own.
 */
#include "core/SafeAreaManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace tilefall {

void SafeAreaManager::Start() {
    if (!safePanel) {
        engine::Log::Warning("SafeAreaManager on " + gameObject().name + ": no safe panel");
        return;
    }
    for (engine::RectTransform* frame : rects_list) {
        if (frame) frame->SetAnchorMax(safePanel->anchorMax());
    }
}

}  // namespace tilefall
