// The coin counter: its starting balance from configuration, the flight that brings earned
// coins, the grant operation (which gives free hints to the hint bar), its theme colour.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "core/config/RemoteConfigRegistry.h"
#include "economy/CoinInfo.h"
#include "economy/CoinSplash.h"
#include "economy/ShopManager.h"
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
    c.shop->coinInfo_script = c.coins;
    c.shop->helpButtonManager_script = p.hints.manager;
    p.managers.buttons->otherImageList.push_back({"CoinCounter", c.boxImage, colorEnum::basic});
}

}  // namespace tilefall
