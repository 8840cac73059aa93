// The coin counter: its starting balance from configuration, the flight that brings earned
// coins, the grant operation (which gives free hints to the hint bar), and the press of its bar
// button, which opens the shop once the shop has a screen.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "app/ScreenTable.h"
#include "core/config/RemoteConfigRegistry.h"
#include "economy/CoinInfo.h"
#include "economy/CoinSplash.h"
#include "economy/ShopBadgeManager.h"
#include "engine/Image.h"
#include "play/HelpButtonManager.h"
#include "shell/ButtonManager.h"

namespace tilefall {

void WireCoins(MainSceneParts& p, GameWorld& world) {
    CoinParts& c = p.coins;
    c.coins->helpButton_data = &world.config.helpButton;
    c.coins->coinSplash_script = c.splash;
    c.coins->analytics = &world.analytics;
    c.splash->coinInfo_script = c.coins;
    CoinInfo* coins = c.coins;
    ButtonManager* buttons = p.managers.buttons;
    // Until the shop's row has a screen, a press only logs the shop opening: a menu without a
    // screen would leave the player on an empty one.
    const bool shopHasScreen = ScreenTable::Row(MenuEnum::shop).object != nullptr;
    ShopBadgeManager* badge = c.badge;
    Presses::Click(world.audioService, c.button.button, [coins, buttons, shopHasScreen, badge] {
        coins->AnalyticEvent_ShopOpen();
        badge->OnShopOpen();
        if (shopHasScreen) buttons->SetNextMenu(MenuEnum::shop);
    });
}

}  // namespace tilefall
