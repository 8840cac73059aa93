// Picture sharing: the share button's visibility (the hints' rules) and press, the menu
// navigator's bar buttons, the link of the HelpButton group, the analytics, the data folder and
// the session's sharing facility.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "app/ThemeTint.h"
#include "core/config/RemoteConfigRegistry.h"
#include "level/LevelNumbers.h"
#include "play/HelpButtonEnable.h"
#include "play/HelpButtonManager.h"
#include "services/InstagramManager.h"
#include "shell/StartManager.h"

namespace tilefall {

void WireSharing(MainSceneParts& p, GameWorld& world) {
    InstagramManager* m = p.services.sharing;
    m->buttonManager_script = p.managers.buttons;
    m->helpButton_data = &world.config.helpButton;
    m->analytics = &world.analytics;
    m->sharing = world.sharing.get();
    m->persistentDataPath = world.dataFolder;
    const LevelNumbers* numbers = &world.levelNumbers;
    m->levelNumCurrent = [numbers] { return numbers->levelNum_current; };
    p.managers.start->sharingFirstTimeCheck = [m](engine::Component* caller) { m->FirstTimeCheck(caller); };

    p.services.shareVisibility->helpButtonManager_script = p.hints.manager;
    p.hints.manager->helpButtonEnable_instagramStory_script = p.services.shareVisibility;
    Presses::Click(world.audioService, p.services.sharePress, [m] { m->Button_SendStory(); });
    for (ThemeTint* tint : p.services.tints) tint->Follow(world.uiColor, world.events.colorThemeChanged);
}

}  // namespace tilefall
