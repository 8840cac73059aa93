// The level-end reward bars: the level-end screen opens them, the gift pays into the coin
// counter, a won background goes to the background manager.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "economy/CoinInfo.h"
#include "play/AfterGame.h"
#include "play/ProgressBar.h"
#include "shell/BackgroundManager.h"

namespace tilefall {

void WireRewards(MainSceneParts& p, GameWorld& world) {
    ProgressBar* bars = p.rewards.bars;
    bars->uiColor = &world.uiColor;
    bars->afterGame_script = p.afterGame.afterGame;
    bars->backgroundManager_script = p.backgrounds.manager;
    bars->coinInfo_script = p.coins.coins;
    bars->audio = &world.audioService;
    p.afterGame.afterGame->giftProgressBar_object = p.rewards.object;
    p.afterGame.afterGame->giftProgressBar_script = bars;
    Presses::Silent(p.rewards.rewardMenuButton, [bars] { bars->RewardMenu_button(); });
}

}  // namespace tilefall
