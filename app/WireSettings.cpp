// The settings menu: the button that opens it, its toggles and its close buttons.
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "shell/BasicButtons.h"
#include "shell/ButtonManager.h"
#include "shell/Setting.h"

namespace tilefall {

void WireSettings(MainSceneParts& p, GameWorld&) {
    Setting* setting = p.setting.setting;
    setting->buttonManager_script = p.managers.buttons;
    BasicButtons* open = p.managers.openSetting;
    open->buttonManager_script = p.managers.buttons;
    open->nextMenu = MenuEnum::setting;
    if (const BarButtonParts* b = p.Bar(buttonEnum::setting))
        Presses::Click(b->button, [open] { open->Button_goNextMenu(); });
    Presses::Click(p.setting.musicToggle, [setting] { setting->Music_set(); });
    Presses::Click(p.setting.soundToggle, [setting] { setting->Sound_set(); });
    Presses::Click(p.setting.close, [setting] { setting->Menu_Close(); });
    Presses::Click(p.setting.scrim, [setting] { setting->Menu_Close(); });
}

}  // namespace tilefall
