/*
 * Decides when the daily gift is due, pays it and stages its opening. OnEnable resets the menu,
 * Button_Gift draws and pays the reward and starts the box's travel, and Update moves the box
 * until Open reveals what was won. Button_Reward or a watched advert then raises getReward_event,
 * which DeactiveMenu answers by going back to the main menu. Coins are paid before the counter
 * shows them: coinsUnshown_ holds that difference until ShowPaidCoins or OnDisable clears it.
 */
#include "economy/DailyReward.h"

#include <algorithm>

#include "core/DateTime.h"
#include "core/GameEvent.h"
#include "core/StoredDate.h"
#include "core/config/Ad_RemoteConfigData.h"
#include "economy/CoinInfo.h"
#include "economy/CoinSplash.h"
#include "economy/FreeHintStock.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "shell/AudioServiceSlot.h"
#include "shell/ButtonManager.h"

namespace tilefall {

namespace {

// OnEnable and OnDisable both build the listener here, so registering and unregistering name the
// same method and object.
GameEvent::Listener TakenListener(DailyReward* r) {
    return GameEvent::Listener::Make<&DailyReward::DeactiveMenu>(r);
}

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* object = o.get()) object->SetActive(shown);
}

}  // namespace

const char* RewardName(RewardEnum kind) {
    switch (kind) {
        case RewardEnum::coin:
            return "coin";
        case RewardEnum::shuffle:
            return "shuffle";
        case RewardEnum::topHelp:
            return "topHelp";
        case RewardEnum::bottomHelp:
            return "bottomHelp";
    }
    return "coin";
}

// Drops the time of day before comparing: from 23:59 to 00:01 the next night is a later day, while
// 00:01 to 23:59 on one date is not. A clock set back to an earlier date gives false.
bool DailyReward::IsLaterDay(const DateTime& now, const DateTime& last) {
    const DateTime today = DateTime::FromParts(now.year(), now.month(), now.day());
    const DateTime lastDay = DateTime::FromParts(last.year(), last.month(), last.day());
    return today > lastDay;
}

// Asking changes the store, so two calls can differ: with nothing stored, the first writes
// yesterday's date and the checked mark and returns false, and a second on the same day finds
// yesterday and returns true.
bool DailyReward::FirstTimeCheck() {
    engine::Preferences& prefs = engine::Preferences::Current();
    const DateTime now = DateTime::Now();
    // Starting from now makes the comparison below false when no date is stored, even if the
    // checked mark is already set.
    DateTime last = now;
    const std::string stored = prefs.GetString(kLastGiftKey, "");
    if (!stored.empty()) {
        // A text no form reads (written under another culture, or damaged) counts as a gift due.
        last = StoredDate::ReadOr(kLastGiftKey, stored, DateTime::MinValue());
    } else {
        // So that the next start offers the gift, even on the same day.
        prefs.SetString(kLastGiftKey, StoredDate::Write(now.AddDays(-1)));
    }
    if (prefs.GetInt(kCheckedKey, 0) == 0) {
        prefs.SetInt(kCheckedKey, 1);
        return false;
    }
    return IsLaterDay(now, last);
}

int DailyReward::Draw(int lo, int hi) {
    // The result of a supplied draw is clamped because DrawReward uses it as an index into
    // rewards.
    if (draw) return std::clamp(draw(lo, hi), lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(random_);
}

// Draws the entry first and, for coins only, the number of steps second: a draw of 7 gives 5 * 7 =
// 35 coins. A hint reward is one use.
void DailyReward::DrawReward() {
    if (rewards.empty()) {
        engine::Log::Warning("DailyReward: no rewards to draw from; giving coins");
        todayReward = RewardClass{};
    } else {
        todayReward = rewards[static_cast<std::size_t>(Draw(0, static_cast<int>(rewards.size()) - 1))];
    }
    rewardAmount = todayReward.type == RewardEnum::coin ? kCoinStep * Draw(kCoinStepsMin, kCoinStepsMax) : 1;
}

// Changes the balance or the hint stock without touching the counter text. A value of 0 or less is
// ignored, which covers an advert whose ratio is 1 and so adds nothing.
void DailyReward::Pay(RewardEnum kind, int value) {
    if (value <= 0) return;
    switch (kind) {
        case RewardEnum::coin:
            if (CoinInfo* coins = coinInfo_script.get()) {
                coins->Coin_setValue(value);  // stored now; the counter shows it when the coins land
                coinsUnshown_ += value;
            }
            break;
        case RewardEnum::shuffle:
        case RewardEnum::topHelp:
        case RewardEnum::bottomHelp:
            // The stock numbers its hints from 0, so this needs shuffle, topHelp and bottomHelp to
            // be 1, 2 and 3 in RewardEnum.
            if (helpButtonManager_script)
                helpButtonManager_script->HelpButton_ChangeCount(static_cast<int>(kind) - 1, value);
            break;
    }
}

void DailyReward::Button_Gift(int index) {
    if (giftIndex >= 0 || closing_ || index < 0 || index >= static_cast<int>(giftObjects.size())) return;
    engine::GameObject* box = giftObjects[static_cast<std::size_t>(index)].get();
    if (!box) return;
    // Set before anything is drawn or paid. It keeps its value until OnEnable, which is what stops
    // a second tap from paying again.
    giftIndex = index;
    startPoint = box->rect().position();
    moveTime_start = engine::Time::time();
    for (std::size_t i = 0; i < giftObjects.size(); ++i) {
        if (static_cast<int>(i) == index) continue;
        if (engine::GameObject* other = giftObjects[i].get())
            if (auto* animator = other->GetComponent<engine::Animator>()) animator->Play("Gift_fade");
    }
    isMoving = true;
    if (engine::Animator* background = backgroundAnimator.get()) background->Play("DailyItem_select");

    DrawReward();
    {
        // The day's mark and the reward go into the store together: a kill leaves both or neither.
        engine::Preferences& prefs = engine::Preferences::Current();
        engine::Preferences::Batch batch(prefs);
        prefs.SetString(kLastGiftKey, StoredDate::Write(DateTime::Now()));
        Pay(todayReward.type, rewardAmount);
    }
    engine::Log::Info(std::string("DailyReward - Button_Gift : ") + RewardName(todayReward.type) + "  " +
                      std::to_string(rewardAmount));
    ShowReward();
}

// Fills in the picture and texts right after the draw, while the reward object is still hidden;
// Open shows it when the box arrives.
void DailyReward::ShowReward() {
    if (engine::Text* text = rewardText.get()) {
        text->SetText("+" + std::to_string(rewardAmount));
    }
    if (engine::Image* image = rewardImage.get()) {
        // An entry without a sprite leaves the image's present picture and changes only its
        // colour.
        if (!todayReward.sprite.empty()) image->SetSprite(todayReward.sprite);
        image->SetColor(todayReward.color);
    }
    if (engine::Text* caption = rewardCaption.get()) caption->SetText(todayReward.caption);
    if (engine::Text* caption = btnRewardRatio_text.get())
        caption->SetText(rewardRatioString + " " + std::to_string(RatioFor(todayReward.type)));
}

// Gives at least 1, also without ad_data, so the extra computed as amount * ratio - amount does
// not drop below zero.
int DailyReward::RatioFor(RewardEnum kind) const {
    if (!ad_data) return 1;
    const int ratio =
        kind == RewardEnum::coin ? ad_data->ratio_dailyReward_coin() : ad_data->ratio_dailyReward_help();
    return ratio <= 0 ? 1 : ratio;
}

// Without an open point the target is the box's own start, so it opens where it stands after the
// same delay.
engine::Vec2 DailyReward::OpenPoint() const {
    engine::GameObject* point = openPoint_transform.get();
    return point ? point->rect().position() : startPoint;
}

engine::Vec2 DailyReward::RewardPosition() const {
    if (engine::Image* image = rewardImage.get()) return image->gameObject().rect().position();
    return OpenPoint();
}

void DailyReward::Update() {
    if (!isMoving || giftIndex < 0) return;
    engine::GameObject* box = giftObjects[static_cast<std::size_t>(giftIndex)].get();
    if (!box) {
        isMoving = false;
        return;
    }
    // The share of the travel done, measured from the clock and not added up per frame: 0.25 s of
    // the default 0.5 s puts the box halfway.
    const double t = (engine::Time::time() - moveTime_start) / moveTime_duration;
    if (t < 1.0) {
        const float f = static_cast<float>(t);
        const engine::Vec2 to = OpenPoint();
        box->rect().SetPosition(
            {startPoint.x + (to.x - startPoint.x) * f, startPoint.y + (to.y - startPoint.y) * f});
        return;
    }
    box->rect().SetPosition(OpenPoint());
    Open();
}

void DailyReward::Open() {
    // Both reward buttons refuse while isMoving is set, so this is what lets the reward be taken.
    isMoving = false;
    engine::GameObject* box = giftObjects[static_cast<std::size_t>(giftIndex)].get();
    if (auto* animator = box ? box->GetComponent<engine::Animator>() : nullptr)
        animator->SetInteger("openInt", 1);
    Show(particle_object, true);
    Show(halo_object, true);
    if (audio) audio->Item_Play(ItemEnum::dailyReward_open);
    Show(rewardObject, true);
    Show(btnReward_object, true);
    // No advert button while no rewarded advert can be shown.
    const bool advert = ad_data && ad_data->ratio_dailyReward_active() && rewardedAdReady &&
                        rewardedAdReady() && showRewarded;
    if (engine::Text* caption = btnRewardRatio_text.get())
        if (engine::GameObject* button = caption->gameObject().parent()) button->SetActive(advert);
}

// Starts one flight for everything paid and not yet shown: 30 coins at the pick plus 60 from an
// advert with ratio 3 fly as +90.
void DailyReward::ShowPaidCoins(engine::Vec2 from) {
    if (coinsUnshown_ <= 0) return;
    const int amount = coinsUnshown_;
    coinsUnshown_ = 0;
    CoinInfo* coins = coinInfo_script.get();
    if (!coins) return;
    CoinSplash* splash = coins->coinSplash_script.get();
    if (splash) {
        const engine::Vec2 end =
            coins->coinImgae_transform ? coins->coinImgae_transform->rect().position() : from;
        splash->CoinSplash_start(from, end, amount);  // the counter refreshes when the coin lands
    } else {
        coins->Coin_setText();
    }
}

void DailyReward::Button_Reward() {
    if (giftIndex < 0 || isMoving || closing_ || advertAsked_) return;
    closing_ = true;
    // Must come before the event. Leaving the menu can run OnDisable, and if coinsUnshown_ were
    // still above zero there, the counter would change before the coin lands.
    ShowPaidCoins(RewardPosition());
    if (getReward_event) getReward_event->Raise();
}

void DailyReward::Button_RewardWithRatio() {
    if (giftIndex < 0 || isMoving || closing_ || advertAsked_ || !showRewarded) return;
    const RewardEnum kind = todayReward.type;
    const int amount = rewardAmount;
    engine::Log::Info("DailyReward - Button_RewardWithRatio : " + std::string(RewardName(kind)) + "  " +
                      std::to_string(amount) + "  (0, 0)  " + kAdvertPlacement);
    // Blocks both reward buttons until the advert reports back, and is set before the call in case
    // the answer comes at once.
    advertAsked_ = true;
    engine::Ref<DailyReward> self(this);
    // Kind and amount are copied because OnEnable clears rewardAmount, and the menu may be opened
    // again before the answer comes.
    showRewarded(kAdvertPlacement, [self, kind, amount](bool watched) {
        DailyReward* reward = self.get();
        if (!reward) return;
        reward->advertAsked_ = false;
        // Unwatched: nothing more; the plain reward can still be taken.
        if (!watched) return;
        // The plain reward was paid at the pick, so only the difference is due: 40 coins at ratio
        // 3 add 80.
        const int extra = amount * reward->RatioFor(kind) - amount;
        reward->Pay(kind, extra);
        reward->closing_ = true;
        reward->ShowPaidCoins(reward->RewardPosition());
        if (reward->getReward_event) reward->getReward_event->Raise();
    });
}

// Stands apart from the gift's own flow: Coin_IncreaseSplash both pays and starts the flight, so
// coinsUnshown_ is not involved. The event is raised even when a value of 0 or less pays nothing.
void DailyReward::GetReward(RewardEnum kind, int value, engine::Vec2 coinPosition) {
    if (kind == RewardEnum::coin) {
        if (CoinInfo* coins = coinInfo_script.get(); coins && value > 0)
            coins->Coin_IncreaseSplash(coinPosition, value);
    } else {
        Pay(kind, value);
    }
    if (getReward_event) getReward_event->Raise();
}

void DailyReward::DeactiveMenu() {
    if (ButtonManager* buttons = buttonManager_script.get()) buttons->SetNextMenu(MenuEnum::main);
}

void DailyReward::OnEnable() {
    giftIndex = -1;
    isMoving = false;
    closing_ = false;
    advertAsked_ = false;
    rewardAmount = 0;
    // Recorded only once, before any box has travelled; recording on a later opening would keep
    // the chosen box's open position as its home. A missing box gets a zero entry so that the
    // indexes still match giftObjects.
    if (homePositions_.empty()) {
        for (const auto& box : giftObjects)
            homePositions_.push_back(box ? box->rect().anchoredPosition() : engine::Vec2{});
    }
    for (std::size_t i = 0; i < giftObjects.size() && i < homePositions_.size(); ++i)
        if (engine::GameObject* box = giftObjects[i].get())
            box->rect().SetAnchoredPosition(homePositions_[i]);
    Show(particle_object, false);
    Show(halo_object, false);
    Show(rewardObject, false);
    Show(btnReward_object, false);
    if (engine::Text* caption = btnRewardRatio_text.get())
        if (engine::GameObject* button = caption->gameObject().parent()) button->SetActive(false);
    if (getReward_event) getReward_event->RegisterListener(TakenListener(this));
}

void DailyReward::OnDisable() {
    if (getReward_event) getReward_event->UnRegisterListener(TakenListener(this));
    // Coins paid and never shown (the menu closed another way): the counter shows them now.
    if (coinsUnshown_ > 0) {
        coinsUnshown_ = 0;
        if (CoinInfo* coins = coinInfo_script.get()) coins->Coin_setText();
    }
    // A box caught on its way does not travel on; its reward was paid at the pick.
    isMoving = false;
}

}  // namespace tilefall
