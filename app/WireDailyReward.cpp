// The daily gift: its entry in the main menu's pop-up queue, what it pays into (coins, free
// hints), the rewarded advert it may offer, and the presses of its boxes and buttons.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "economy/CoinInfo.h"
#include "economy/DailyReward.h"
#include "play/HelpButtonManager.h"
#include "shell/AudioAction.h"
#include "shell/ButtonManager.h"
#include "shell/MainMenu.h"

namespace tilefall {

void WireDailyReward(MainSceneParts& p, GameWorld& world) {
    DailyReward* reward = p.dailyReward.reward;
    reward->getReward_event = &world.events.dailyRewardTaken;
    reward->coinInfo_script = p.coins.coins;
    reward->helpButtonManager_script = p.hints.manager;
    reward->buttonManager_script = p.managers.buttons;
    reward->ad_data = &world.config.ad;
    reward->audio = &world.audioService;
    AdvertGate* adverts = &world.adverts;
    reward->rewardedAdReady = [adverts] { return adverts->RewardedAdReady(); };
    reward->showRewarded = [adverts](const std::string& placement, std::function<void(bool)> done) {
        adverts->ShowRewarded(placement, std::move(done));
    };
    p.dailyReward.openSound->audio = &world.audioService;

    MainMenu* menu = p.mainMenu.menu;
    menu->popUp_List.push_back({"daily reward", false, PopUpEnum::dailyReward});
    menu->SetPopUpCheck(PopUpEnum::dailyReward, [reward] { return reward->FirstTimeCheck(); });

    for (std::size_t i = 0; i < p.dailyReward.boxes.size(); ++i)
        Presses::Click(world.audioService, p.dailyReward.boxes[i],
                       [reward, i] { reward->Button_Gift(static_cast<int>(i)); });
    Presses::Click(world.audioService, p.dailyReward.collect, [reward] { reward->Button_Reward(); });
    Presses::Click(world.audioService, p.dailyReward.advert, [reward] { reward->Button_RewardWithRatio(); });
}

}  // namespace tilefall
