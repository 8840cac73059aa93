// The backgrounds and the colour theme: the manager creates the current background in its holder
// and recolours the colour set; the background menu's rows are built from the art's templates
// with their slot presses; the artwork of every builder that follows the theme (its tints, also
// those of rows built later) listens to its change; the menu buttons start in the built-in
// theme's colours.
#include "app/BackgroundArt.h"
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "app/ThemeTint.h"
#include "shell/AudioAction.h"
#include "shell/BackgroundFadeController.h"
#include "shell/BackgroundManager.h"
#include "shell/BackgroundPack.h"
#include "shell/ButtonManager.h"
#include "shell/StartManager.h"

namespace tilefall {

void WireBackgrounds(MainSceneParts& p, GameWorld& world) {
    BackgroundManager* manager = p.backgrounds.manager;
    ButtonManager* buttons = p.managers.buttons;
    manager->backgroundList_object = &world.backgrounds;
    manager->background_parent = p.backgrounds.holder;
    manager->backgroundFadeController_script = p.backgrounds.fade;
    manager->uiColor = &world.uiColor;
    manager->colorEvent = &world.events.colorThemeChanged;
    manager->levelNumbers = &world.levelNumbers;
    p.backgrounds.openSound->audio = &world.audioService;
    manager->buttonManager_script = buttons;
    manager->empty_pref = [](engine::GameObject& parent) { return BackgroundArt::BuildEmptyRow(parent); };
    GameWorld* w = &world;
    manager->backgroundPack_pref = [w, manager](engine::GameObject& parent) {
        BackgroundPackParts row = BackgroundArt::BuildPack(parent, *w);
        for (ThemeTint* tint : row.tints) tint->Follow(w->uiColor, w->events.colorThemeChanged);
        BackgroundPack* pack = row.pack;
        pack->backgroundManager_script = manager;
        for (int i = 0; i < BackgroundArt::kSlotsPerRow; i++)
            Presses::Silent(row.slots[static_cast<std::size_t>(i)],
                            [pack, manager, i] { manager->SlotPressed(pack->packIndex, i); });
        return pack;
    };
    if (const BarButtonParts* b = p.Bar(buttonEnum::background))
        Presses::Silent(b->button, [buttons] { buttons->SetNextMenu(MenuEnum::background); });
    p.managers.start->backgroundMAnager_script = manager;

    for (const std::vector<ThemeTint*>* tints :
         {&p.game.tints, &p.afterGame.tints, &p.rewards.tints, &p.hints.tints, &p.mainMenu.tints,
          &p.setting.tints, &p.dailyReward.tints, &p.backgrounds.tints, &p.bar.tints, &p.coins.tints,
          &p.rateUs.tints})
        for (ThemeTint* tint : *tints) tint->Follow(world.uiColor, world.events.colorThemeChanged);
    // The built-in theme colours the buttons, images and the name tiles, as a background change
    // does; the menu buttons start in the menu colour.
    buttons->ColorController(world.theme);
    buttons->Color_SetStart(world.theme.btnMenuColor, world.theme.btnGameColor);
}

}  // namespace tilefall
