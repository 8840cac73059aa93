/*
 * Applies the text scale on waking and on later changes; OnDestroy removes the listener because it
 * captures this and must not outlive the component.
 */
#include "core/TextSizeApplier.h"

#include "core/AccessibilityOptions.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"

namespace tilefall {

void TextSizeApplier::Awake() {
    if (!options) return;
    Apply();
    listener_ = options->changed.AddListener([this] { Apply(); });
}

void TextSizeApplier::OnDestroy() {
    if (options && listener_) options->changed.RemoveListener(listener_);
    listener_ = 0;
}

void TextSizeApplier::Apply() const {
    engine::Engine::Instance().scenes().SetTextScale(options->textScale());
}

}  // namespace tilefall
