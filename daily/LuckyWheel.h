#pragma once
// The lucky wheel menu: after a daily level the player spins a wheel of configured slices and
// collects the one it stops on under the pointer; optionally a second spin for a rewarded advert.
// Each opening starts afresh (ready, round 1); nothing is kept between openings.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/UIColor.h"
#include "core/config/WheelItemClass.h"
#include "daily/LuckyWheelEnum.h"
#include "daily/WheelRewardClass.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace platform {
class Analytics;
}

namespace tilefall {

class AdvertGate;
class ButtonManager;
class DailyGameInfo;
class LuckyWheelItem;
class LuckyWheel_RemoteConfigData;
class ShopManager;
class Toast;

class LuckyWheel : public engine::Component {
  public:
    // ---- set when the scene is built ----
    LuckyWheel_RemoteConfigData* luckyWheel_data = nullptr;
    engine::GameObject* wheel_transform = nullptr;
    // Makes one more slice under the wheel.
    std::function<LuckyWheelItem*(engine::GameObject* wheel)> itemPref;
    std::vector<LuckyWheelItem*> itemCreated_list;
    std::vector<engine::Color> partColors;
    // With a colour set, the slices take their colours from these roles of the current theme each
    // time the wheel opens, and their amounts and hint pictures its letter ink.
    const UIColor* uiColor = nullptr;
    std::vector<engine::Color UIColor::*> partColorRoles;
    std::vector<WheelRewardClass> rewardSprites;
    engine::Ref<engine::Text> spinBtn_text;
    std::string spinBtnString_ready, spinBtnString_spinning, spinBtnString_reward, spinBtnString_end;
    engine::GameObject* adBtn_object = nullptr;
    engine::GameObject* rewardBtnParticle_object = nullptr;
    engine::GameObject* collectReward_particle = nullptr;
    AdvertGate* adManager_script = nullptr;
    engine::Ref<ShopManager> shopManager_script;
    engine::Ref<ButtonManager> buttonManager_script;
    DailyGameInfo* dailyGameInfo_object = nullptr;
    Toast* toast = nullptr;
    platform::Analytics* analytics = nullptr;
    // The draw in [0, total chance); tests may stand in for it.
    std::function<double(double total)> drawValue;

    int rewardIndex = -1;
    LuckyWheelEnum luckyWheelCondition = LuckyWheelEnum::ready;
    RoundEnum roundCondition = RoundEnum::round1;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Button_Spin();
    void ClaimReward();
    // The rewarded advert was watched: the second spin starts at once.
    void SpinWithAd();

    // The slice that a draw r falls in: the first whose running total of chances exceeds r; past
    // the end (r at or above the total), the last slice of non-zero chance. -1 for a list with no
    // chance at all (empty or all zero).
    static int RewardIndex_selection(const std::vector<WheelItemClass>& items, double r);
    static double TotalChance(const std::vector<WheelItemClass>& items);
    // Draws a slice; -1 (with an error line) when none can be drawn.
    int DrawSlice();
    const WheelRewardClass* RewardOf(CurrencyEnum type) const;

  private:
    void SetState(LuckyWheelEnum state);
    void LayOut();
    void ShowAdButton(bool show);
    std::mt19937 random_{std::random_device{}()};
    bool reducedSpin_ = false;  // the current spin was started with reduced motion
};

}  // namespace tilefall
