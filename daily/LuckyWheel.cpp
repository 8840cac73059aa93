/*
 * Runs the wheel as a state machine driven by one button. A press in ready draws the slice first
 * and then starts a spin that ends on it; Update turns the wheel and moves to reward when the spin
 * stops; the next press pays out. From there the wheel either offers one advert spin, which passes
 * through ready again, or finishes, and a press then goes back. The configured slice list is
 * shared by layout, draw and payout, so rewardIndex is an index into both that list and the
 * created slices.
 */
#include "daily/LuckyWheel.h"

#include <algorithm>

#include "core/config/LuckyWheel_RemoteConfigData.h"
#include "daily/DailyGameInfo.h"
#include "daily/LuckyWheelItem.h"
#include "economy/ShopManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "platform/Analytics.h"
#include "play/AdvertGate.h"
#include "play/Toast.h"
#include "shell/ButtonManager.h"

namespace tilefall {

const char* ToString(LuckyWheelEnum state) {
    switch (state) {
        case LuckyWheelEnum::ready:
            return "ready";
        case LuckyWheelEnum::spinning:
            return "spinning";
        case LuckyWheelEnum::reward:
            return "reward";
        case LuckyWheelEnum::ad:
            return "ad";
        case LuckyWheelEnum::finish:
            return "finish";
    }
    return "unknown";
}

namespace {
const char* KindName(CurrencyEnum type) {
    switch (type) {
        case CurrencyEnum::none:
            return "none";
        case CurrencyEnum::coin:
            return "coin";
        case CurrencyEnum::shuffle:
            return "shuffle";
        case CurrencyEnum::topHelp:
            return "topHelp";
        case CurrencyEnum::bottomHelp:
            return "bottomHelp";
    }
    return "unknown";
}
}  // namespace

// Negative chances count as zero here and in RewardIndex_selection; the two must agree, or a draw
// would be scaled to a different total than the one it is matched against.
double LuckyWheel::TotalChance(const std::vector<WheelItemClass>& items) {
    double total = 0;
    for (const WheelItemClass& item : items) total += std::max(0.f, item.chance);
    return total;
}

int LuckyWheel::RewardIndex_selection(const std::vector<WheelItemClass>& items, double r) {
    double running = 0;
    int lastWithChance = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const double chance = std::max(0.f, items[i].chance);
        // Slices without a chance are skipped, so they can't become the fallback either. With
        // chances 1, 0, 3 a draw of 0.5 gives slice 0, a draw of exactly 1 gives slice 2, and so
        // does a draw of 4.
        if (chance <= 0) continue;
        running += chance;
        lastWithChance = static_cast<int>(i);
        if (r < running) return lastWithChance;
    }
    return lastWithChance;
}

// Needs luckyWheel_data to be set; Button_Spin checks it before calling.
int LuckyWheel::DrawSlice() {
    const std::vector<WheelItemClass>& items = luckyWheel_data->itemList();
    const double total = TotalChance(items);
    if (total <= 0) {
        engine::Log::Error(">>> Lucky Wheel: the wheel has " + std::to_string(items.size()) +
                           " slices and no chance to draw one; nothing is granted");
        return -1;
    }
    // The total is above zero here, as the distribution needs a non-empty range. Rounding may
    // still yield the total itself, which the selection maps to the last slice with a chance.
    const double r = drawValue ? drawValue(total) : std::uniform_real_distribution<double>(0, total)(random_);
    return RewardIndex_selection(items, r);
}

const WheelRewardClass* LuckyWheel::RewardOf(CurrencyEnum type) const {
    for (const WheelRewardClass& reward : rewardSprites)
        if (reward.type == type) return &reward;
    return nullptr;
}

// The created slices survive from one opening to the next and are laid out again; only the round,
// the state and the drawn index start over. An index of -1 makes ClaimReward grant nothing.
void LuckyWheel::OnEnable() {
    roundCondition = RoundEnum::round1;
    rewardIndex = -1;
    ShowAdButton(false);
    if (rewardBtnParticle_object) rewardBtnParticle_object->SetActive(false);
    if (collectReward_particle) collectReward_particle->SetActive(false);
    SetState(LuckyWheelEnum::ready);
    LayOut();
}

void LuckyWheel::OnDisable() {
    // Takes back the switch made when the advert was offered, in case the menu closes in that
    // state.
    if (buttonManager_script) buttonManager_script->ActiveButton_solo(buttonEnum::back, false);
}

// Fits the slice objects to the configured list: existing ones are reused, missing ones are made,
// and surplus ones are hidden rather than destroyed.
void LuckyWheel::LayOut() {
    if (!luckyWheel_data || !wheel_transform) return;
    wheel_transform->rect().SetRotation(0);
    const std::vector<WheelItemClass>& items = luckyWheel_data->itemList();
    const int n = static_cast<int>(items.size());
    if (uiColor && !partColorRoles.empty()) {
        // Theme colours overwrite partColors at each layout; without roles the colours set there
        // stay.
        partColors.resize(partColorRoles.size());
        for (std::size_t i = 0; i < partColorRoles.size(); ++i) partColors[i] = uiColor->*partColorRoles[i];
    }
    for (int i = 0; i < n; ++i) {
        if (i >= static_cast<int>(itemCreated_list.size())) {
            LuckyWheelItem* made = itemPref ? itemPref(wheel_transform) : nullptr;
            if (!made) break;
            itemCreated_list.push_back(made);
        }
        LuckyWheelItem* item = itemCreated_list[i];
        item->gameObject().SetActive(true);
        const engine::Color color =
            partColors.empty() ? engine::Color::White() : partColors[i % partColors.size()];
        // A kind without a picture still gets its slice, with an empty sprite in a clear colour;
        // only kinds other than none are worth a warning.
        const WheelRewardClass* reward = RewardOf(items[i].type);
        if (!reward && items[i].type != CurrencyEnum::none)
            engine::Log::Warning(std::string(">>> Lucky Wheel: no picture for the kind ") +
                                 KindName(items[i].type));
        engine::Color ink = reward ? reward->color : engine::Color::Clear();
        // Coins keep the colour of their own picture, while the other kinds follow the theme's
        // letter ink.
        if (reward && uiColor && items[i].type != CurrencyEnum::coin) ink = uiColor->letterColor;
        // Slices are set out at equal negative angles: with 8 slices, slice 2 is turned to -90
        // degrees. Chances don't affect the width.
        item->SetInfo(color, std::to_string(items[i].count), reward ? reward->sprite : std::string(), ink,
                      -360.f * i / n, i, n);
        if (uiColor && item->itemText) item->itemText->SetColor(uiColor->letterColor);
    }
    for (std::size_t i = n; i < itemCreated_list.size(); ++i)
        itemCreated_list[i]->gameObject().SetActive(false);
}

void LuckyWheel::SetState(LuckyWheelEnum state) {
    luckyWheelCondition = state;
    engine::Log::Info(std::string(">>> targetCondition : ") + ToString(state));
    // The advert state has no caption of its own and shows the ready one.
    const std::string* caption = &spinBtnString_ready;
    if (state == LuckyWheelEnum::spinning) caption = &spinBtnString_spinning;
    if (state == LuckyWheelEnum::reward) caption = &spinBtnString_reward;
    if (state == LuckyWheelEnum::finish) caption = &spinBtnString_end;
    if (spinBtn_text) spinBtn_text->SetText(I2Helper::FromTerm(*caption, false));
    if (rewardBtnParticle_object) rewardBtnParticle_object->SetActive(state == LuckyWheelEnum::reward);
}

void LuckyWheel::ShowAdButton(bool show) {
    // No advert to offer: the offer stays hidden.
    const bool ready = adManager_script && adManager_script->RewardedAdReady();
    if (adBtn_object) adBtn_object->SetActive(show && ready);
}

void LuckyWheel::Update() {
    if (luckyWheelCondition != LuckyWheelEnum::spinning || !luckyWheel_data || !wheel_transform) return;
    if (luckyWheel_data->SpinStopped()) {
        // The last frame is set to the exact stopping angle, because the frame before it may have
        // been drawn short of it.
        wheel_transform->rect().SetRotation(luckyWheel_data->angleSpin());
        SetState(LuckyWheelEnum::reward);
        return;
    }
    // Reduced motion: the wheel jumps to where it will stop; the result still comes when the spin
    // would have ended.
    wheel_transform->rect().SetRotation(reducedSpin_ ? luckyWheel_data->angleSpin()
                                                     : luckyWheel_data->Angle_controller());
}

void LuckyWheel::Button_Spin() {
    engine::Log::Info(std::string(">>> luckyWheelCondition : ") + ToString(luckyWheelCondition));
    switch (luckyWheelCondition) {
        case LuckyWheelEnum::ready: {
            if (!luckyWheel_data) return;
            if (wheel_transform) wheel_transform->rect().SetRotation(0);
            // The prize is settled before the wheel moves; the spin only has to arrive at this
            // index.
            rewardIndex = DrawSlice();
            if (rewardIndex < 0) {
                // A wheel without prizes: the daily game still moves on to its rest.
                if (dailyGameInfo_object)
                    dailyGameInfo_object->UpdateStage(dailyGameInfo_object->stage() + 1, false);
                SetState(LuckyWheelEnum::finish);
                return;
            }
            luckyWheel_data->SetStart(static_cast<int>(luckyWheel_data->itemList().size()), rewardIndex,
                                      random_);
            // Read once per spin, so changing the setting midway doesn't switch the motion of a
            // running wheel.
            reducedSpin_ = engine::Engine::Instance().motion().reduced();
            SetState(LuckyWheelEnum::spinning);
            break;
        }
        case LuckyWheelEnum::spinning:
            break;
        case LuckyWheelEnum::reward:
            // Paid before leaving the reward state; both branches below change the state, so
            // another press can't claim the same slice again.
            ClaimReward();
            if (roundCondition == RoundEnum::round1 && luckyWheel_data &&
                luckyWheel_data->secondSpinAvailable() && adManager_script &&
                adManager_script->RewardedAdReady()) {
                // Marks the extra spin as used when it is offered, so the claim after it goes to
                // finish. An advert not watched to the end leaves the state at ad, and the button
                // can ask again.
                roundCondition = RoundEnum::round2;
                SetState(LuckyWheelEnum::ad);
                if (buttonManager_script) buttonManager_script->ActiveButton_solo(buttonEnum::back, true);
                ShowAdButton(true);
            } else {
                SetState(LuckyWheelEnum::finish);
            }
            break;
        case LuckyWheelEnum::ad: {
            if (!adManager_script) return;
            // The advert may end after this component is gone, so the callback holds a Ref and
            // tests it instead of using a bare this.
            engine::Ref<LuckyWheel> self(this);
            adManager_script->ShowRewarded("luckyWheel", [self](bool watched) {
                if (watched && self) self->SpinWithAd();
            });
            break;
        }
        case LuckyWheelEnum::finish:
            if (buttonManager_script) buttonManager_script->BackMenu();
            break;
    }
}

void LuckyWheel::SpinWithAd() {
    // A repeated or late callback finds another state and starts nothing.
    if (luckyWheelCondition != LuckyWheelEnum::ad) return;
    if (rewardBtnParticle_object) rewardBtnParticle_object->SetActive(false);
    ShowAdButton(false);
    if (buttonManager_script) buttonManager_script->ActiveButton_solo(buttonEnum::back, false);
    // Button_Spin draws only in ready, so the state has to be set before the call.
    SetState(LuckyWheelEnum::ready);
    Button_Spin();
}

void LuckyWheel::ClaimReward() {
    if (!luckyWheel_data) return;
    const std::vector<WheelItemClass>& items = luckyWheel_data->itemList();
    if (analytics) analytics->LogDesignEvent("claimLuckyWheel", "claimLuckyWheel");
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(items.size())) {
        engine::Log::Error(">>> Lucky Wheel: no slice was drawn; nothing is granted");
        return;
    }
    // Copied, so the amount and kind stay those of the drawn slice even if a call below changes
    // the list.
    const WheelItemClass item = items[rewardIndex];
    engine::Log::Info(">>> rewardIndex: " + std::to_string(rewardIndex) + "   type: " + KindName(item.type));
    if (collectReward_particle) {
        // Switched off and on again so that the effect restarts if it is still active from the
        // first claim.
        collectReward_particle->SetActive(false);
        collectReward_particle->SetActive(true);
    }
    if (toast) toast->SetData(ToastEnum::rewardRecieved, std::to_string(item.count));
    if (dailyGameInfo_object) dailyGameInfo_object->UpdateStage(dailyGameInfo_object->stage() + 1, false);
    // Stays at the default position when no slice object was made for this index.
    engine::Vec2 from{};
    if (rewardIndex < static_cast<int>(itemCreated_list.size()))
        from = itemCreated_list[rewardIndex]->gameObject().rect().position();
    if (shopManager_script) shopManager_script->AddSoloItem(item.type, item.count, from);
}

}  // namespace tilefall
