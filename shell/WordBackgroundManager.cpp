/*
 * Stretches a word's background from three images and tints them alike. Enabling subscribes to the
 * colour event, paints once and lays the parts out; disabling unsubscribes.
 */
#include "shell/WordBackgroundManager.h"

#include <algorithm>

#include "core/GameEvent.h"
#include "core/UIColor.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

namespace tilefall {

namespace {
using Listener = GameEvent::Listener;

// Anchor and pivot both sit at the middle of the left edge, so x is the plain distance from the
// parent's left side.
void Place(engine::Image* image, float x, float width, float height) {
    if (!image) return;
    engine::RectTransform& r = image->rectTransform();
    r.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    r.SetPivot({0.f, 0.5f});
    r.SetAnchoredPosition({x, 0.f});
    r.SetSizeDelta({width, height});
}
}  // namespace

void WordBackgroundManager::OnEnable() {
    if (changeColor) {
        // The flag prevents a second registration when OnEnable runs again without an OnDisable
        // between.
        if (UIColorEvent && !listening_) {
            UIColorEvent->RegisterListener(Listener::Make<&WordBackgroundManager::OnUIColorChanged>(this));
            listening_ = true;
        }
        // Paints at once, since a theme change made while disabled was not heard.
        OnUIColorChanged();
    }
    Layout();
}

void WordBackgroundManager::OnDisable() {
    if (listening_ && UIColorEvent)
        UIColorEvent->UnRegisterListener(Listener::Make<&WordBackgroundManager::OnUIColorChanged>(this));
    listening_ = false;
}

void WordBackgroundManager::OnUIColorChanged() {
    if (!uiColor) return;
    for (engine::Image* part : {leftImage.get(), centerImage.get(), rightImage.get()})
        if (part) part->SetColor(uiColor->stackLetter_normal);
}

void WordBackgroundManager::Layout() {
    const engine::Vec2 size = rectTransform().size();
    const float h = size.y;
    // Clamped so that a short word never gets a negative centre: 100 x 40 leaves 20, 60 x 40
    // leaves 0.
    const float centre = std::max(0.f, size.x - 2.f * h);
    Place(leftImage.get(), 0.f, h, h);
    Place(centerImage.get(), h, centre, h);
    Place(rightImage.get(), h + centre, h, h);
}

}  // namespace tilefall
