// The frames that keep clear of a notch follow the safe panel: the layers always there from the
// scene's start, the menus each time they open, and the scrim that still covers the whole screen.
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "core/ApplySafeArea.h"
#include "core/IgnoreSafeArea.h"
#include "core/SafeAreaManager.h"
#include "engine/GameObject.h"

namespace tilefall {

void WireSafeArea(MainSceneParts& p, GameWorld&) {
    engine::RectTransform* panel = p.safeArea.panel;
    p.safeArea.manager->safePanel = panel;
    p.safeArea.manager->rects_list = {&p.mainMenu.object->rect(), &p.bar.layer->rect(),
                                      &p.coins.layer->rect()};
    p.setting.safeArea->safePanel = panel;
    p.setting.scrimSafeArea->safePanel = panel;
    p.backgrounds.safeArea->safePanel = panel;
    p.levels.safeArea->safePanel = panel;
    p.language.safeArea->safePanel = panel;
    p.language.scrimSafeArea->safePanel = panel;
}

}  // namespace tilefall
