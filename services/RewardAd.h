#pragma once
// What the next rewarded advert pays: the kind, the amount (already multiplied by the Ad group's
// ratio for the screen that asked), where its coins start, and which screen asked. When the
// advert has paid, GetReward tells analytics ("AdWatch_" + the screen's name), raises the
// watched event and pays through the daily gift's grant.
#include <functional>

#include "economy/RewardEnum.h"
#include "engine/Vec2.h"

namespace platform {
class Analytics;
}

namespace tilefall {

class Ad_RemoteConfigData;
class GameEvent;

class RewardAd {
  public:
    // Which screen asked for the rewarded advert.
    enum class RewardMenuEnum { none = 0, dailyReward = 1, afterGame = 2, afterShop = 3, luckyWheel = 4 };
    static const char* MenuName(RewardMenuEnum menu);
    // The screen named `name` ("dailyReward", "luckyWheel"...); none for any other name.
    static RewardMenuEnum MenuNamed(const char* name);

    // ---- set by the wiring ----
    const Ad_RemoteConfigData* ad_data = nullptr;
    GameEvent* adWatched_event = nullptr;
    platform::Analytics* analytics = nullptr;
    // The daily gift's grant (DailyReward::GetReward) while the main scene is up.
    std::function<void(RewardEnum kind, int amount, engine::Vec2 coinPos)> dailyReward_script;

    // ---- state ----
    RewardMenuEnum rewardMenuName = RewardMenuEnum::none;
    RewardEnum rewardType = RewardEnum::coin;
    int amount = 0;
    engine::Vec2 coinPos;

    void SetRewardInfo(RewardEnum kind, int value, engine::Vec2 position, RewardMenuEnum menu);
    void GetReward();
    // The ratio that multiplies an amount asked by `menu` for `kind`; 0 or less counts as 1.
    int Multiplier(RewardEnum kind, RewardMenuEnum menu) const;
};

}  // namespace tilefall
