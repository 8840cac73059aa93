/*
 * Works out both bars from a solved level and then plays them as a state machine. SetData sets the
 * start and end fractions, StartMovement starts the clock, and Update calls FillMove, which
 * animates the current state and moves on through Enter. The gift bar runs first, then the
 * background bar, then the next button; a full bar adds a flight and a wait before going on. The
 * waits have no timed end: RewardMenu_button continues from them. SetPos_start has to record the
 * icons' resting places before any flight, because flights start there and a later SetData returns
 * the icons there.
 */
#include "play/ProgressBar.h"

#include <algorithm>

#include "core/UIColor.h"
#include "economy/CoinInfo.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "level/I2Helper.h"
#include "play/AfterGame.h"
#include "shell/AudioServiceSlot.h"
#include "shell/BackgroundList.h"
#include "shell/BackgroundManager.h"

namespace tilefall {

namespace {

// Undoes what a reward did to an icon: the move and growth from Fly, and the hiding by the collect
// press.
void PutBack(const engine::Ref<engine::GameObject>& icon, engine::Vec2 position) {
    if (!icon) return;
    icon->rect().SetPosition(position);
    icon->rect().SetLocalScale({1.f, 1.f});
    icon->SetActive(true);
}

int Modulo(int a, int m) {
    // The % operator keeps the sign of its left side, so the second step lifts negatives: -1 with
    // m = 10 gives 9. An m of zero or less gives 0 instead of dividing by zero.
    return m <= 0 ? 0 : ((a % m) + m) % m;
}

}  // namespace

void ProgressBar::SetPos_start() {
    // Call this while the icons are at rest; a position read after a flight would become the place
    // they return to.
    if (gift_transform) gift_startPos = gift_transform->rect().position();
    if (background_transform) background_startPos = background_transform->rect().position();
    // The amount goes in after the display fixing, as a signed number read left to right in
    // every language: "+20".
    std::string text = I2Helper::FromTerm(coinString_localize, false);
    // A text without "(0)" is shown unchanged.
    if (const auto at = text.find("(0)"); at != std::string::npos)
        text.replace(at, 3, "+" + std::to_string(giftAmount));
    if (giftAmount_text) giftAmount_text->SetText(text);
}

void ProgressBar::SetCounter(engine::Text* text, float step, float max) {
    if (!text) return;
    // Below the maximum the counter reads like "3 / 10"; at the maximum the completion text
    // replaces the numbers.
    if (step >= max)
        text->SetText(I2Helper::FromTerm(completeString_localize, false));
    else
        text->SetText(std::to_string(static_cast<int>(step)) + " / " + std::to_string(static_cast<int>(max)));
}

void ProgressBar::SetData(int solvedLevelNum, const std::string& giftSprite) {
    solvedLevel_num = solvedLevelNum;
    SetGiftData(solvedLevelNum, giftSprite);
    SetBackgroundData(solvedLevelNum);
    animCondition = AnimEnum::gift;
    isMoving = false;
}

void ProgressBar::PayDueGift() {
    // The step is the one before this level's gain, hence the + 1. Level 10 has step 9, and 9 + 1
    // reaches 10, so it pays; level 9 has step 8 and returns. isGiftPaid stops a second payment
    // until SetData clears it.
    if (isGiftPaid || gift_step_current + 1.f < gift_step_max || !coinInfo_script) return;
    coinInfo_script->Coin_setValue(giftAmount);
    isGiftPaid = true;
    engine::Log::Info("Level " + std::to_string(solvedLevel_num) + " pays its gift of " +
                      std::to_string(giftAmount) + " coins");
}

void ProgressBar::SetGiftData(int solvedLevelNum, const std::string& giftSprite) {
    isGiftPaid = false;
    // The icon is put back only if its flight began, which Enter records in this flag.
    if (isGiftRewardDone) {
        PutBack(gift_transform, gift_startPos);
        isGiftRewardDone = false;
    }
    if (!giftSprite.empty() && giftImage) giftImage->SetSprite(giftSprite);
    // Level 13 gives Modulo(12, 10) = 2, so the bar starts at 0.2 and will move to 0.3.
    gift_step_current = static_cast<float>(Modulo(solvedLevelNum - 1, gift_step_max));
    SetCounter(gift_counterText.get(), gift_step_current, static_cast<float>(gift_step_max));
    gift_fillAmount_start = gift_step_current / gift_step_max;
    gift_fillAmount_end = (gift_step_current + 1.f) / gift_step_max;
    if (gift_progressImage) gift_progressImage->SetFillAmount(gift_fillAmount_start);
}

void ProgressBar::SetBackgroundData(int solvedLevelNum) {
    if (isbackgroundRewardDone) {
        PutBack(background_transform, background_startPos);
        isbackgroundRewardDone = false;
    }
    const BackgroundList* list =
        backgroundManager_script ? backgroundManager_script->backgroundList_object : nullptr;
    if (!list || list->backgroundList.empty()) {
        engine::Log::Error("the background bar needs at least one background");
        return;
    }
    // The target is searched for again only when the solved level has passed its lock. A level
    // equal to levelLock keeps the target, because that level is the one that fills the bar.
    if (nextBackground_class.levelLock < solvedLevelNum) {
        // Backgrounds that are always open are never a reward on the bar.
        const auto& entries = list->backgroundList;
        auto earned = [&](int i) { return !entries[static_cast<std::size_t>(i)].alwaysOpen; };
        int index = 0, previous = -1, last = -1;
        // Stops at the first earned background whose lock is not below the solved level, with
        // previous on the earned one before it. This depends on the locks rising through the list.
        // With earned locks 5, 12 and 20 and level 6 solved, index is 1 and previous is 0, so the
        // bar counts from 5 to 12.
        while (index < list->Count() &&
               (!earned(index) || entries[static_cast<std::size_t>(index)].levelLock < solvedLevelNum)) {
            if (earned(index)) previous = last = index;
            index++;
        }
        // Every earned background is behind the player, so the last one is used again, or the
        // final entry if none is earned. With locks 5, 12 and 20 and level 21, the span is 20 - 12
        // = 8 and the step is Modulo(8, 8) = 0, so the bar starts over.
        if (index == list->Count()) {
            index = last >= 0 ? last : list->Count() - 1;
            previous = -1;
            for (int i = 0; i < index; ++i)
                if (earned(i)) previous = i;
        }
        if (previous >= 0) background_lastLockLevel = entries[static_cast<std::size_t>(previous)].levelLock;
        nextBackground_class = entries[static_cast<std::size_t>(index)];
        backgroundIndex = index;
        nextBackground_sprite =
            nextBackground_class.script ? nextBackground_class.script->viewImage : std::string();
    }
    // At least 1, so the divisions below never divide by zero. From lock 5 to lock 12 the span is
    // 7: level 6 gives step 0, and level 12 gives step 6, which fills the bar.
    const int span = std::max(1, nextBackground_class.levelLock - background_lastLockLevel);
    background_step_max = static_cast<float>(span);
    background_step_current = static_cast<float>(Modulo(solvedLevelNum - background_lastLockLevel - 1, span));
    SetCounter(background_counterText.get(), background_step_current, background_step_max);
    background_fillAmount_start = background_step_current / background_step_max;
    background_fillAmount_end = (background_step_current + 1.f) / background_step_max;
    if (background_progressImage) background_progressImage->SetFillAmount(background_fillAmount_start);
    if (backgroundImage) backgroundImage->SetSprite(nextBackground_sprite);
}

void ProgressBar::ObjectActivation(bool isActive) {
    gameObject().SetActive(isActive);
}

void ProgressBar::StartMovement() {
    if (audio) audio->Item_Play(ItemEnum::afterGame_progress1);
    // The counter shows the new step at once while the fill follows over time. SetData must have
    // run for this level first.
    SetCounter(gift_counterText.get(), gift_step_current + 1.f, static_cast<float>(gift_step_max));
    time_start = engine::Time::time();
    isMoving = true;
    animCondition = AnimEnum::gift;
}

float ProgressBar::Elapsed() const {
    // Counted in units of time_duration and not clamped, so it can pass 1: 0.275 s gives 0.5.
    return static_cast<float>(engine::Time::time() - time_start) / time_duration;
}

void ProgressBar::Update() {
    if (isMoving) FillMove();
}

void ProgressBar::FillMove() {
    const float t = Elapsed();
    const float tc = std::clamp(t, 0.f, 1.f);
    // A phase ends after 1.2 * 0.55 = 0.66 s. The fill or flight is complete at 0.55 s, so the
    // result stands still for about 0.11 s.
    const bool phaseOver = t > time_delayFactor;
    switch (animCondition) {
        case AnimEnum::gift:
            if (gift_progressImage)
                gift_progressImage->SetFillAmount(gift_fillAmount_start +
                                                  (gift_fillAmount_end - gift_fillAmount_start) * tc);
            if (!phaseOver) break;
            if (gift_step_current + 1.f >= gift_step_max) {
                engine::Log::Info(" ** Gift is Ready **  ");
                Enter(AnimEnum::giftReady);
            } else {
                Enter(AnimEnum::background);
            }
            break;
        case AnimEnum::giftReady:
            Fly(gift_transform.get(), gift_startPos, tc);
            if (phaseOver) Enter(AnimEnum::giftWaiting);
            break;
        case AnimEnum::background:
            if (background_progressImage)
                background_progressImage->SetFillAmount(
                    background_fillAmount_start +
                    (background_fillAmount_end - background_fillAmount_start) * tc);
            if (!phaseOver) break;
            if (background_step_current + 1.f >= background_step_max) {
                engine::Log::Warning(" ** Background is Ready **  ");
                Enter(AnimEnum::backgroundReady);
            } else {
                Enter(AnimEnum::showNextButton);
            }
            break;
        case AnimEnum::backgroundReady:
            Fly(background_transform.get(), background_startPos, tc);
            if (phaseOver) Enter(AnimEnum::backgroundWaiting);
            break;
        // The waiting states land here. isMoving stays true during them, so Update carries on with
        // the background bar after the gift is collected.
        default:
            break;
    }
}

// Does the work needed once per state. The timed states entered here restart time_start; without
// that, Elapsed would still be past the limit and the new phase would end on its first frame.
void ProgressBar::Enter(AnimEnum state) {
    animCondition = state;
    switch (state) {
        case AnimEnum::giftReady:
            isGiftRewardDone = true;
            SetOnTop(gift_transform.get(), true);
            SetOnTop(background_transform.get(), false);
            time_start = engine::Time::time();
            break;
        case AnimEnum::backgroundReady:
            isbackgroundRewardDone = true;
            SetOnTop(background_transform.get(), true);
            SetOnTop(gift_transform.get(), false);
            time_start = engine::Time::time();
            break;
        case AnimEnum::giftWaiting:
        case AnimEnum::backgroundWaiting:
            if (rewardMenu_btnImage && uiColor) rewardMenu_btnImage->SetColor(uiColor->stackLetter_normal);
            ShowRewardMenu(true);
            break;
        case AnimEnum::background:
            if (audio) audio->Item_Play(ItemEnum::afterGame_progress2);
            SetCounter(background_counterText.get(), background_step_current + 1.f, background_step_max);
            time_start = engine::Time::time();
            break;
        case AnimEnum::showNextButton:
            if (afterGame_script) afterGame_script->Gift_ShowNextButton();
            isMoving = false;
            break;
        default:
            break;
    }
}

void ProgressBar::Fly(engine::GameObject* icon, engine::Vec2 from, float t) {
    if (!icon) return;
    // Without a middle object the icon grows where it is.
    const engine::Vec2 to = rewardMidPos_transfrom ? rewardMidPos_transfrom->rect().position() : from;
    // Reduced motion: the prize jumps to the middle at its full size.
    if (engine::Engine::Instance().motion().reduced()) t = 1.f;
    icon->rect().SetPosition(engine::Vec2::Lerp(from, to, t));
    // Grows from 1 to 3 times its size; halfway through the flight it is 2.
    const float scale = 1.f + 2.f * t;
    icon->rect().SetLocalScale({scale, scale});
}

void ProgressBar::SetOnTop(engine::GameObject* icon, bool onTop) {
    if (!icon) return;
    auto* canvas = icon->GetComponent<engine::Canvas>();
    // The canvas is added the first time and found again on later calls.
    if (!canvas) canvas = icon->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(onTop ? 10 : 0);
    canvas->SetOverrideSorting(onTop);
}

void ProgressBar::ShowRewardMenu(bool show) {
    if (rewardMenu_object) rewardMenu_object->SetActive(show);
    if (haloObject) haloObject->SetActive(show);
}

void ProgressBar::RewardMenu_button() {
    // Both branches change the state, so a second press in the same wait, or a press at another
    // time, does nothing for that reward.
    if (animCondition == AnimEnum::giftWaiting) {
        // Read where the icon stands after its flight, so the coins set out from there and not
        // from its resting place.
        const engine::Vec2 from = gift_transform ? gift_transform->rect().position() : gift_startPos;
        if (gift_transform) gift_transform->SetActive(false);
        if (coinInfo_script) {
            // A gift already paid by PayDueGift takes the show call; an unpaid one takes the
            // increase call.
            if (isGiftPaid)
                coinInfo_script->Coin_ShowSplash(from, giftAmount);
            else
                coinInfo_script->Coin_IncreaseSplash(from, giftAmount);
        }
        isGiftPaid = false;
        ShowRewardMenu(false);
        Enter(AnimEnum::background);
    } else if (animCondition == AnimEnum::backgroundWaiting) {
        if (background_transform) background_transform->SetActive(false);
        ShowRewardMenu(false);
        // The index counts through the whole list, including the backgrounds that are always open.
        if (backgroundManager_script) backgroundManager_script->SelectedBackground_changes(backgroundIndex);
        Enter(AnimEnum::showNextButton);
    }
}

}  // namespace tilefall
