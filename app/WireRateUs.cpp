// The rating prompt: its screen's component, the level flow's question and the store link.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "play/GameManager.h"
#include "services/RateUs.h"
#include "services/RateUs_Store.h"
#include "shell/ButtonManager.h"

namespace tilefall {

// Fills the rating component's pointers and binds its submit and later buttons. The config groups
// and the level numbers are passed by address, so the component reads the world's own data and the
// world must outlive it.
void WireRateUs(MainSceneParts& p, GameWorld& world) {
    RateUs* rate = p.rateUs.rateUs;
    rate->buttonManager_script = p.managers.buttons;
    rate->rateUs_data = &world.config.rateUs;
    rate->store_data = &world.config.storeInfo;
    rate->toast = p.toast.toast;
    rate->levelNumbers = &world.levelNumbers;
    p.rateUs.store->rateUs_data = &world.config.rateUs;
    // The level flow is given the component only when the scene has a game manager; both buttons
    // work either way.
    if (p.game.gameManager) p.game.gameManager->rateUs_script = rate;
    Presses::Click(world.audioService, p.rateUs.submit, [rate] { rate->Btn_Submit(); });
    ButtonManager* buttons = p.managers.buttons;
    Presses::Click(world.audioService, p.rateUs.later, [buttons] { buttons->BackMenu(); });
}

}  // namespace tilefall
