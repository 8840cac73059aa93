#pragma once
// The daily gift: once per calendar day the main menu offers a few closed gift boxes; the one the
// player picks travels to the middle, opens and shows a reward drawn at random (25 to 50 coins in
// steps of 5, or one free hint). The reward is paid in the same step that draws it, together with
// the mark that today's gift is taken, so a player who leaves while the box is still travelling
// keeps it; the opening and the coins' flight only show what was paid.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "economy/RewardClass.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tilefall {

class Ad_RemoteConfigData;
class AudioServiceSlot;
class ButtonManager;
class CoinInfo;
class DateTime;
class FreeHintStock;
class GameEvent;

class DailyReward : public engine::Component {
  public:
    // The date of the last pick (core/StoredDate), and whether the first offer check has run.
    static constexpr const char* kLastGiftKey = "LastDailyGift";
    static constexpr const char* kCheckedKey = "dailyReward";
    // What a rewarded advert asked from here is shown for.
    static constexpr const char* kAdvertPlacement = "dailyReward";
    static constexpr int kCoinStep = 5;
    static constexpr int kCoinStepsMin = 5;   // 25 coins
    static constexpr int kCoinStepsMax = 10;  // 50 coins

    // ---- set when the menu is built ----
    // Each pick draws one entry uniformly: an entry listed twice is twice as likely.
    std::vector<RewardClass> rewards;
    // The closed boxes; each has an Animator with the states "Gift_idle" and "Gift_fade" and the
    // integer "openInt" (1 opens it).
    std::vector<engine::Ref<engine::GameObject>> giftObjects;
    engine::Ref<engine::GameObject> openPoint_transform;  // where the chosen box opens
    float moveTime_duration = 0.5f;
    engine::Ref<engine::GameObject> rewardObject;  // the reward's picture and amount, shown on opening
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardCaption;           // on the picture: a hint's name
    engine::Ref<engine::Text> rewardText;              // "+" and the amount
    engine::Ref<engine::GameObject> btnReward_object;  // take the reward, shown on opening
    engine::Ref<engine::Text> btnRewardRatio_text;  // the advert button's caption; its parent is the button
    std::string rewardRatioString;                  // term: start of that caption
    engine::Ref<engine::GameObject> particle_object;
    engine::Ref<engine::GameObject> halo_object;
    engine::Ref<engine::Animator> backgroundAnimator;  // state "DailyItem_select" on a pick

    // ---- set by the wiring ----
    GameEvent* getReward_event = nullptr;
    engine::Ref<CoinInfo> coinInfo_script;
    FreeHintStock* helpButtonManager_script = nullptr;
    engine::Ref<ButtonManager> buttonManager_script;
    const Ad_RemoteConfigData* ad_data = nullptr;
    const AudioServiceSlot* audio = nullptr;
    // The rewarded advert: whether one can be shown now, and showing one (done(true) once watched).
    std::function<bool()> rewardedAdReady;
    std::function<void(const std::string& placement, std::function<void(bool watched)> done)> showRewarded;
    // A whole number from lo to hi inclusive; a uniform draw of its own unless a test sets one.
    std::function<int(int lo, int hi)> draw;

    // ---- state ----
    int giftIndex = -1;  // the chosen box, -1 before a pick
    engine::Vec2 startPoint;
    double moveTime_start = 0.0;
    bool isMoving = false;
    RewardClass todayReward;
    int rewardAmount = 0;

    // Whether the gift is due now (the main menu's pop-up queue asks, then opens the menu). The
    // very first check of an installation never offers it.
    bool FirstTimeCheck();
    // A box was tapped: marks today's gift taken, draws the reward and pays it, and sends the box
    // on its way. Later taps until the menu opens again do nothing.
    void Button_Gift(int index);
    // Take the reward as drawn (it is paid already): the coins fly to the counter, the menu closes.
    void Button_Reward();
    // Take it through a rewarded advert, multiplied by the Ad group's ratio.
    void Button_RewardWithRatio();
    // Pays `value` of a kind (coins fly from coinPosition) and tells getReward_event.
    void GetReward(RewardEnum kind, int value, engine::Vec2 coinPosition);
    // On getReward_event: back to the main menu.
    void DeactiveMenu();

    // Whether today's date is a later calendar day than `last`'s.
    static bool IsLaterDay(const DateTime& now, const DateTime& last);
    // The advert's multiplier for a kind (a ratio of 0 or less counts as 1).
    int RatioFor(RewardEnum kind) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Pay(RewardEnum kind, int value);
    void DrawReward();
    void ShowReward();
    void Open();
    void ShowPaidCoins(engine::Vec2 from);
    int Draw(int lo, int hi);
    engine::Vec2 OpenPoint() const;
    engine::Vec2 RewardPosition() const;

    std::vector<engine::Vec2> homePositions_;
    int coinsUnshown_ = 0;  // paid coins whose flight has not started
    bool closing_ = false;
    bool advertAsked_ = false;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace tilefall
