/*
 * Runs layout over the loaded scenes in two passes. Fit visits children before their parents, so a
 * fitter measures content whose own fitters have run. Arrange visits parents before children,
 * because a nested group needs the rectangle its parent gives it.
 */
#include "engine/LayoutSystem.h"

#include "engine/ContentSizeFitter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/RedrawSignal.h"

namespace engine {

namespace {
void Fit(GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (std::size_t i = 0; i < o.childCount(); ++i) Fit(*o.GetChild(i));
    // The kind flags spare objects without a fitter the cast of every component.
    if (!(o.componentKinds() & GameObject::kSizeFitter)) return;
    for (const auto& c : o.components())
        if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get()); f && f->isActiveAndEnabled()) f->Fit();
}

void Arrange(GameObject& o) {
    // Stops the whole branch, so nothing below an inactive object is arranged.
    if (!o.activeInHierarchy()) return;
    if (o.componentKinds() & GameObject::kLayoutGroup)
        for (const auto& c : o.components())
            if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->isActiveAndEnabled()) g->Arrange();
    for (std::size_t i = 0; i < o.childCount(); ++i) Arrange(*o.GetChild(i));
}

void Run(SceneManager& scenes) {
    scenes.ForEachLoadedScene([](Scene& scene) {
        for (std::size_t i = 0; i < scene.rootObjects().size(); ++i) Fit(*scene.rootObjects()[i]);
        for (std::size_t i = 0; i < scene.rootObjects().size(); ++i) Arrange(*scene.rootObjects()[i]);
    });
}
}  // namespace

void LayoutSystem::RunIfNeeded(SceneManager& scenes) {
    if (RedrawSignal::ConsumeLayout()) Run(scenes);
}

void LayoutSystem::ForceRebuild() {
    Run(Engine::Instance().scenes());
    // Consumed after the run, so marks raised by the layout itself do not start another pass.
    RedrawSignal::ConsumeLayout();
}

}  // namespace engine
