/*
 * Keeps at most one outgoing background and lowers its opacity by the clock until it can be
 * destroyed. Fade moves it behind its siblings in order, so it is drawn over the new one.
 */
#include "shell/BackgroundFadeController.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace tilefall {

void BackgroundFadeController::Fade(engine::GameObject* background) {
    if (engine::GameObject* earlier = oldBackground.get()) engine::GameObject::Destroy(earlier);
    oldBackground = background;
    fadeTime_start = engine::Time::time();
    if (background)
        background->SetSiblingIndex(
            static_cast<int>(background->parent() ? background->parent()->childCount() : 0));
}

void BackgroundFadeController::SetOpacity(engine::GameObject& background, float alpha) {
    auto* group = background.GetComponent<engine::CanvasGroup>();
    if (!group) group = background.AddComponent<engine::CanvasGroup>();
    group->SetAlpha(alpha < 0.f ? 0.f : alpha);
}

void BackgroundFadeController::Update() {
    engine::GameObject* old = oldBackground.get();
    if (!old || old->IsDestroyed()) return;
    // Halfway, at 0.15 s, alpha is 0.5. The object goes only when alpha drops below zero, just
    // past 0.3 s, and SetOpacity clamps that last value to 0.
    const float alpha = 1.f - static_cast<float>(engine::Time::time() - fadeTime_start) / fadeTime_duration;
    SetOpacity(*old, alpha);
    if (alpha < 0.f) {
        engine::GameObject::Destroy(old);
        oldBackground.reset();
    }
}

}  // namespace tilefall
