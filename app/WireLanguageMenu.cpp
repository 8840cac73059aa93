// The language menu: its references, its presses, the main menu's button that opens it and the
// main menu's first-start pop-up.
#include "app/GameSession.h"
#include "app/GameWorld.h"
#include "app/LanguageMenuArt.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "app/ThemeTint.h"
#include "shell/AudioAction.h"
#include "shell/BasicButtons.h"
#include "shell/ButtonManager.h"
#include "shell/LanguageBtn.h"
#include "shell/LanguageMenu.h"
#include "shell/MainMenu.h"
#include "shell/StartManager.h"

namespace tilefall {

// Gives the language menu its data and colours, then routes its input along two paths: a language
// button calls its own LanguageBtn script, while close and scrim go through the shared back
// action. The bar button and the pop-up entry are two separate ways to the menu.
void WireLanguageMenu(MainSceneParts& p, GameWorld& world) {
    LanguageMenuParts& l = p.language;
    LanguageMenu* menu = l.menu;
    menu->startManager_script = p.managers.start;
    menu->colors = &world.uiColor;
    menu->storeInfo_data = &world.config.storeInfo;
    menu->mainSceneName = GameSession::kMainScene;
    l.openSound->audio = &world.audioService;
    for (ThemeTint* tint : l.tints) tint->Follow(world.uiColor, world.events.colorThemeChanged);
    // Buttons and menu entries are paired by index, so both lists must keep the same order. The
    // loop stops at the shorter one: with 12 buttons and 10 entries, the last 2 buttons get no
    // press.
    for (std::size_t i = 0; i < l.languageButtons.size() && i < menu->languagesBtn_list.size(); ++i) {
        LanguageBtn* button = menu->languagesBtn_list[i].script;
        Presses::Click(world.audioService, l.languageButtons[i],
                       [button] { button->Button_SelectLanguage(); });
    }
    BasicButtons* goBack = p.managers.goBack;
    for (engine::Button* b : {l.close, l.scrim})
        Presses::Click(world.audioService, b, [goBack] { goBack->Button_goBackMenu(); });
    ButtonManager* buttons = p.managers.buttons;
    if (const BarButtonParts* b = p.Bar(buttonEnum::language))
        Presses::Click(world.audioService, b->button,
                       [buttons] { buttons->SetNextMenu(MenuEnum::language); });
    // The first start of an installation offers the menu once.
    p.mainMenu.menu->popUp_List.push_back(PopUpClass{"languageMenu", false, PopUpEnum::languageMenu});
    // The check must use the same enum value as the entry just added, as that value ties them
    // together.
    p.mainMenu.menu->SetPopUpCheck(PopUpEnum::languageMenu, [menu] { return menu->FirstTimeCheck(); });
}

}  // namespace tilefall
