/*
 * Holds the reward of one rewarded advert between the request and the payout. SetRewardInfo must
 * come first: it stores the kind, screen and start position, and multiplies the amount at once, so
 * later changes to the ratios do not affect it. GetReward reads that state when the advert has
 * paid, and a newer request replaces the earlier one.
 */
#include "services/RewardAd.h"

#include <string>
#include <string_view>

#include "core/GameEvent.h"
#include "core/config/Ad_RemoteConfigData.h"
#include "engine/Log.h"
#include "platform/Analytics.h"

namespace tilefall {

const char* RewardAd::MenuName(RewardMenuEnum menu) {
    switch (menu) {
        case RewardMenuEnum::none:
            return "none";
        case RewardMenuEnum::dailyReward:
            return "dailyReward";
        case RewardMenuEnum::afterGame:
            return "afterGame";
        case RewardMenuEnum::afterShop:
            return "afterShop";
        case RewardMenuEnum::luckyWheel:
            return "luckyWheel";
    }
    return "none";
}

// Names are compared with MenuName's own texts, so the two directions cannot drift apart. A new
// screen must be added to this list as well as to that switch, or its name gives none. The name
// must not be null.
RewardAd::RewardMenuEnum RewardAd::MenuNamed(const char* name) {
    for (RewardMenuEnum menu : {RewardMenuEnum::dailyReward, RewardMenuEnum::afterGame,
                                RewardMenuEnum::afterShop, RewardMenuEnum::luckyWheel})
        if (std::string_view(MenuName(menu)) == name) return menu;
    return RewardMenuEnum::none;
}

// Only the after-game and daily reward screens have a ratio; the others, and missing config data,
// give 1. On the daily reward screen, every kind other than coin uses the help ratio.
int RewardAd::Multiplier(RewardEnum kind, RewardMenuEnum menu) const {
    int ratio = 0;
    if (ad_data && menu == RewardMenuEnum::afterGame) ratio = ad_data->ratio_afterGame();
    if (ad_data && menu == RewardMenuEnum::dailyReward)
        ratio =
            kind == RewardEnum::coin ? ad_data->ratio_dailyReward_coin() : ad_data->ratio_dailyReward_help();
    return ratio > 0 ? ratio : 1;
}

void RewardAd::SetRewardInfo(RewardEnum kind, int value, engine::Vec2 position, RewardMenuEnum menu) {
    engine::Log::Info("RewardAd - SetRewardInfo : " + std::string(RewardName(kind)) + "  " +
                      std::to_string(value) + "  (" + std::to_string(position.x) + ", " +
                      std::to_string(position.y) + ")  " + MenuName(menu));
    rewardType = kind;
    rewardMenuName = menu;
    coinPos = position;
    // A value of 50 with a ratio of 2 is stored as 100. A value of 0 stays 0 whatever the ratio,
    // which GetReward relies on to skip the payout.
    amount = value * Multiplier(kind, menu);
}

void RewardAd::GetReward() {
    engine::Log::Info("RewardAd - GetReward : " + std::string(RewardName(rewardType)) + "  " +
                      std::to_string(amount) + "  " + MenuName(rewardMenuName));
    const std::string event = std::string("AdWatch_") + MenuName(rewardMenuName);
    if (analytics) analytics->LogDesignEvent(event, event);
    // The analytics entry and the event come before the payout and do not depend on the amount, so
    // an advert watched for an amount of 0 is still reported.
    if (adWatched_event) adWatched_event->Raise();
    // A screen that pays for itself (the daily gift's multiplied part, the wheel's spin) asks
    // with an amount of 0.
    if (amount > 0 && dailyReward_script) dailyReward_script(rewardType, amount, coinPos);
}

}  // namespace tilefall
