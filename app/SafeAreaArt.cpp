/*
 * Adds a panel to the canvas whose anchors are the corners of the safe rectangle, which must
 * therefore be in fractions of the canvas; it is read once, at build time.
 */
#include "app/SafeAreaArt.h"

#include "app/Ui.h"
#include "core/SafeAreaManager.h"
#include "engine/AppServices.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace tilefall {

SafeAreaParts SafeAreaArt::BuildPanel(engine::Scene& s, engine::GameObject* canvas) {
    SafeAreaParts parts;
    engine::GameObject* panel = Ui::Fill(s, canvas, "SafeArea");
    const engine::Rect safe = engine::AppServices::Current().safeArea();
    panel->rect().SetAnchors(safe.min(), safe.max());
    parts.panel = &panel->rect();
    parts.manager = panel->AddComponent<SafeAreaManager>();
    return parts;
}

}  // namespace tilefall
