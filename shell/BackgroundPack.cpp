#include "shell/BackgroundPack.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/BackgroundManager.h"

namespace tilefall {

void BackgroundPack::FixedUpdate() {
    BackgroundManager* manager = backgroundManager_script.get();
    if (!manager) return;
    const float y = rectTransform().position().y - engine::RectTransform::CanvasSize().y / 2.f;
    // Canvas y grows upwards: a row far above the view has scrolled past the top.
    if (y > heightMax) {
        engine::Log::Info("pack up");
        manager->BackgroundPack_goDown();
    } else if (y < -heightMax) {
        engine::Log::Info("pack down");
        manager->BackgroundPack_goUp();
    }
}

}  // namespace tilefall
