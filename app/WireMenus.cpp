// The menu navigator's lists from the screen table and the builders' bar buttons, and the back
// button.
#include <string>

#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "app/ScreenTable.h"
#include "engine/GameObject.h"
#include "play/ConfettiBurst.h"
#include "shell/BackMenu.h"
#include "shell/BasicButtons.h"
#include "shell/ButtonController.h"
#include "shell/ButtonManager.h"

namespace tilefall {

void WireMenus(MainSceneParts& p, GameWorld& world) {
    ButtonManager& b = *p.managers.buttons;
    b.audioService = &world.audioService;
    // A screen the game does not have yet gets no entry: the navigator refuses to open it.
    for (const ScreenRow& row : ScreenTable::Rows()) {
        if (!row.object) continue;
        const std::span<const buttonEnum> bar = row.bar.list();
        b.menuList.push_back(MenuClass{std::string(MenuName(row.menu)), row.menu, row.object(p),
                                       std::vector<buttonEnum>(bar.begin(), bar.end()), row.back,
                                       row.overlay});
    }
    for (const BarButtonParts* bar : p.BarButtons())
        b.buttonList.push_back(ButtonClass{bar->name, bar->which, bar->controller, bar->color});
    for (ConfettiBurst* c : p.afterGame.confetti) b.confettiParticles.push_back(&c->gameObject());

    p.managers.back->buttonManager_script = &b;
    BasicButtons* goBack = p.managers.goBack;
    goBack->buttonManager_script = &b;
    if (const BarButtonParts* back = p.Bar(buttonEnum::back))
        Presses::Click(world.audioService, back->button, [goBack] { goBack->Button_goBackMenu(); });
}

}  // namespace tilefall
