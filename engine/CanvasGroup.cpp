/*
 * Applies changes of opacity and answers whether the groups above an object permit interaction.
 */
#include "engine/CanvasGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RedrawSignal.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    // Clamped before the comparison, so setting 1.5 on an opaque group requests no redraw.
    a = std::clamp(a, 0.f, 1.f);
    if (alpha_ == a) return;
    alpha_ = a;
    RedrawSignal::Mark();
}

// The walk includes the object itself; disabled groups are ignored.
bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get());
                g && g->isActiveAndEnabled() && !g->interactable)
                return false;
    return true;
}

}  // namespace engine
