// Advertising: the process-wide AdManager gets the scene's toast and the daily gift's grant, the
// start video's end resets the interstitial spacing, and the test adverts' presses.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "economy/DailyReward.h"
#include "play/Toast.h"
#include "services/AdManagerDriver.h"
#include "services/AdWatchButtonManager.h"
#include "services/TestAdvertView.h"
#include "shell/StartManager.h"

namespace tilefall {

void WireAdverts(MainSceneParts& p, GameWorld& world) {
    AdManager* adverts = &world.adverts;
    adverts->toast = p.toast.toast;
    engine::Ref<DailyReward> reward(p.dailyReward.reward);
    adverts->rewardAd_script.dailyReward_script = [reward](RewardEnum kind, int amount, engine::Vec2 from) {
        if (DailyReward* r = reward.get()) r->GetReward(kind, amount, from);
    };
    p.managers.start->resetInterstitialTime = [adverts] { adverts->ResetInterstitialTime(); };
    p.adverts.driver->adManager_script = adverts;
    p.adverts.dailyRewardWatch->adManager_script = adverts;

    TestAdvertView* view = p.adverts.view;
    view->networks = {&world.adMobNetwork, &world.vessaAdNetwork};
    Presses::Silent(p.adverts.close, [view] { view->Button_Close(); });
    Presses::Silent(p.adverts.banner, [view] { view->Button_Banner(); });
}

}  // namespace tilefall
