// The settings menu: the button that opens it, its toggles and its close buttons.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "core/TextSizeApplier.h"
#include "core/config/RemoteConfigRegistry.h"
#include "shell/AudioAction.h"
#include "shell/BasicButtons.h"
#include "shell/ButtonManager.h"
#include "shell/Setting.h"

namespace tilefall {

// Connects the settings component to the world's services and config, and binds each control of
// its menu to one of the component's methods. The opening button takes another route: a
// BasicButtons component is told which menu comes next, and the bar's button merely triggers it.
// The handlers run long after this function has returned, so they capture component pointers by
// value and hold no reference to the parts.
void WireSettings(MainSceneParts& p, GameWorld& world) {
    Setting* setting = p.setting.setting;
    setting->buttonManager_script = p.managers.buttons;
    setting->audioService = &world.audioService;
    setting->helpButton_data = &world.config.helpButton;
    setting->storeInfo_data = &world.config.storeInfo;
    setting->analytics = &world.analytics;
    setting->accessibility = &world.accessibility;
    p.managers.textSize->options = &world.accessibility;
    p.setting.openSound->audio = &world.audioService;
    BasicButtons* open = p.managers.openSetting;
    open->buttonManager_script = p.managers.buttons;
    open->nextMenu = MenuEnum::setting;
    // The bar may have no settings button, in which case Bar gives null and no press is bound; the
    // rest of the menu is wired all the same.
    if (const BarButtonParts* b = p.Bar(buttonEnum::setting))
        Presses::Click(world.audioService, b->button, [open] { open->Button_goNextMenu(); });
    Presses::Click(world.audioService, p.setting.musicToggle, [setting] { setting->Music_set(); });
    Presses::Click(world.audioService, p.setting.soundToggle, [setting] { setting->Sound_set(); });
    Presses::Click(world.audioService, p.setting.analyticsToggle, [setting] { setting->Analytics_set(); });
    Presses::Click(world.audioService, p.setting.textSizeToggle, [setting] { setting->TextSize_next(); });
    Presses::Click(world.audioService, p.setting.colourSafeToggle, [setting] { setting->ColourSafe_set(); });
    Presses::Click(world.audioService, p.setting.reducedMotionToggle,
                   [setting] { setting->ReducedMotion_set(); });
    Presses::Click(world.audioService, p.setting.close, [setting] { setting->Menu_Close(); });
    // A press on the scrim takes the same path as the close button, so anything Menu_Close does
    // happens whichever way the player leaves.
    Presses::Click(world.audioService, p.setting.scrim, [setting] { setting->Menu_Close(); });
    Presses::Click(world.audioService, p.setting.socialPage, [setting] { setting->Button_insta(); });
    Presses::Click(world.audioService, p.setting.homePage, [setting] { setting->Button_home(); });
}

}  // namespace tilefall
