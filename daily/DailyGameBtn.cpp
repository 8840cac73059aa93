/*
 * Drives the main menu's daily button from the state that DailyGameInfo keeps. Enabling it decides
 * whether the button shows, then a short routine updates the state, redraws the texts and
 * subscribes to configuration changes. While the daily game rests, the fixed step runs the
 * countdown and asks for a new state at its end. A press acts on that same state, so CheckGame has
 * to run before Refresh wherever the state may have changed.
 */
#include "daily/DailyGameBtn.h"

#include "core/config/DailyGame_RemoteConfigData.h"
#include "daily/DailyGameInfo.h"
#include "economy/CoinInfo.h"
#include "engine/AppServices.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "level/LevelHolder.h"
#include "platform/Analytics.h"
#include "play/Toast.h"
#include "shell/ButtonManager.h"
#include "shell/StartManager.h"

namespace tilefall {

namespace {
using ConfigListener = RemoteConfigData<DailyGame_Remote>::Listener;
}

// Without a start manager the player counts as being on level 1.
int DailyGameBtn::LevelReached() {
    return startManager_script ? startManager_script->LevelNumlast() : 1;
}

void DailyGameBtn::OnEnable() {
    DailyGameInfo* info = dailyGameInfo_object;
    if (!info || !info->dailyGame_data) return;
    // Both conditions must hold: with showLevel 10, a player on level 9 sees no button, and
    // neither does one on level 10 if the sheets lack the kind of level the mode needs. A hidden
    // button starts no routine and so does not subscribe.
    const bool shown = LevelReached() >= info->dailyGame_data->showLevel() && info->HasLevelsForMode();
    if (buttonObject) buttonObject->SetActive(shown);
    if (!shown) return;
    ShowOffer();
    StartRoutine(AfterActivation());
}

engine::Routine DailyGameBtn::AfterActivation() {
    // Lets a moment pass after enabling before the state is read; ShowOffer has already set the
    // offer and caption for the meantime.
    co_await engine::Wait(0.01);
    // Back in the menu no daily level is on the board, so the flag that ChooseLevel sets is
    // cleared here.
    dailyGameInfo_object->SetDailyGame(false);
    dailyGameInfo_object->CheckGame();
    Refresh();
    // Keeps the listener from being added twice when the routine runs again without an OnDisable
    // in between.
    if (!subscribed_) {
        subscribed_ = true;
        dailyGameInfo_object->dailyGame_data->dataAfterFetch(
            ConfigListener::Make<&DailyGameBtn::OnConfig>(this));
    }
}

void DailyGameBtn::OnDisable() {
    // The listener is built from the same method and object as in AfterActivation, so that it
    // names the one registered there. Clearing the flag afterwards lets the next enabling
    // subscribe again.
    if (subscribed_ && dailyGameInfo_object && dailyGameInfo_object->dailyGame_data)
        dailyGameInfo_object->dailyGame_data->removeFromFetch(
            ConfigListener::Make<&DailyGameBtn::OnConfig>(this));
    subscribed_ = false;
}

void DailyGameBtn::OnConfig(const DailyGame_Remote&) {
    // New values can change the cooldown or call for an update, so the state is worked out before
    // it is drawn.
    dailyGameInfo_object->CheckGame();
    Refresh();
}

void DailyGameBtn::Refresh() {
    if (!dailyGameInfo_object) return;
    // FixedUpdate never computes a negative second, so -1 forces it to write the text at its next
    // step.
    shownSecond_ = -1;
    // A rest that began at 10:00 with a cooldown of 8 hours ends at 18:00.
    restEnd_ = dailyGameInfo_object->lastDate().AddHours(dailyGameInfo_object->hourCooldown());
    if (startBtn_text) startBtn_text->SetText(dailyGameInfo_object->SetBtnText());
    if (dailyCoins_text) dailyCoins_text->SetText(std::to_string(UnlockPrice()));
    if (timer_text && dailyGameInfo_object->dailyGameCondition == DailyGameEnum::done)
        timer_text->SetText(dailyGameInfo_object->TimerText().showString);
    ShowOffer();
}

void DailyGameBtn::ShowOffer() {
    const bool offer = isTimerWithCoin();
    // The offer and the plain caption exclude each other; SetActive is called only where the
    // object's state really differs.
    if (timerWithCoinObject && timerWithCoinObject->activeSelf() != offer)
        timerWithCoinObject->SetActive(offer);
    if (captionObject && captionObject->activeSelf() == offer) captionObject->SetActive(!offer);
}

int DailyGameBtn::UnlockPrice() const {
    DailyGameInfo* info = dailyGameInfo_object;
    // Zero stands for no price, which isTimerWithCoin takes as no offer.
    return info && info->dailyGame_data ? info->dailyGame_data->dailyUnlockWithCoin() : 0;
}

bool DailyGameBtn::isTimerWithCoin() const {
    DailyGameInfo* info = dailyGameInfo_object;
    if (!info || info->dailyGameCondition != DailyGameEnum::done) return false;
    const int price = UnlockPrice();
    // TimerText reads the stored date anew, so FixedUpdate reaches this check only when the shown
    // second changes.
    if (price <= 0 || info->TimerText().isFinished) return false;
    return coinInfo_script && coinInfo_script->Coin_isEnough(price);
}

bool DailyGameBtn::Notif_Availability() const {
    // Goes by the countdown alone; dailyGameCondition is not asked.
    return dailyGameInfo_object && !dailyGameInfo_object->TimerText().isFinished;
}

double DailyGameBtn::Notif_Span() const {
    // Can be negative once the rest is past, so ask Notif_Availability first.
    return dailyGameInfo_object ? dailyGameInfo_object->TimerText().timeRemain : 0;
}

void DailyGameBtn::FixedUpdate() {
    DailyGameInfo* info = dailyGameInfo_object;
    if (!info || info->dailyGameCondition != DailyGameEnum::done) return;
    if (buttonObject && !buttonObject->activeSelf()) return;
    // The end of the rest is read from the store once per refresh; the steps in between only
    // compare clocks, and the text changes once a second (the screen stays as it is in between).
    const double remain = restEnd_.SecondsSince(DateTime::Now());
    // The cast drops the fraction, so 59.9 seconds left count as second 59 and the text is next
    // written when 58 is reached. Anything past the end counts as 0.
    const long long second = remain > 0 ? static_cast<long long>(remain) : 0;
    if (second != shownSecond_) {
        shownSecond_ = second;
        const std::string text = TimerController::TimerString(remain);
        if (startBtn_text) startBtn_text->SetText(text);
        if (timer_text) timer_text->SetText(text);
        ShowOffer();
    }
    // CheckGame makes its own comparison of the elapsed hours. If it still leaves the state at
    // done, the next fixed step comes here again.
    if (remain <= 0) {
        info->CheckGame();
        Refresh();
    }
}

void DailyGameBtn::Update() {
#ifndef NDEBUG
    // A free spin that also moves the daily stage on: never in a build that players get.
    if (engine::Engine::Instance().input().GetLetterKeyDown('w') && buttonManager_script)
        buttonManager_script->SetNextMenu(MenuEnum::luckyWheel);
#endif
}

void DailyGameBtn::Button_StartDaily() {
    DailyGameInfo* info = dailyGameInfo_object;
    if (!info || !info->dailyGame_data) return;
    DailyGame_RemoteConfigData& data = *info->dailyGame_data;
    // The button can be visible and still locked: with showLevel 5 and lockLevel 8, a player on
    // level 6 gets a message naming level 8.
    if (LevelReached() < data.lockLevel()) {
        if (toast) toast->SetData(ToastEnum::dailyGameLock, std::to_string(data.lockLevel()));
        return;
    }
    auto& app = engine::AppServices::Current();
    // The counter must match exactly and is raised before the page opens. With a setting of 3 and
    // a counter of 3 the page opens and the counter becomes 4, so the next press does not match.
    // The press still goes on to start the level below.
    if (info->dailyGameCondition == DailyGameEnum::start && data.dailyOpenURLShow() &&
        data.dailyOpenURLShowAfter() == DailyGame_RemoteConfigData::dailyOpenURLLastLevel()) {
        DailyGame_RemoteConfigData::SetDailyOpenURLLastLevel(
            DailyGame_RemoteConfigData::dailyOpenURLLastLevel() + 1);
        app.OpenURL(data.dailyRateURL());
    }
    switch (info->dailyGameCondition) {
        case DailyGameEnum::start:
            ChooseLevel();
            break;
        case DailyGameEnum::update:
            app.OpenURL(data.updateUrl());
            break;
        case DailyGameEnum::reward:
            if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::luckyWheel);
            break;
        case DailyGameEnum::done:
            // Without the coin offer a press during the rest does nothing.
            if (isTimerWithCoin() && buttonManager_script)
                buttonManager_script->SetNextMenu(MenuEnum::dailyUnlockWithCoin);
            break;
        case DailyGameEnum::notAvailable:
            break;
    }
}

void DailyGameBtn::ChooseLevel() {
    DailyGameInfo* info = dailyGameInfo_object;
    if (!info || !info->dailyLevelHolder) return;
    const LevelType type = info->CurrentType();
    // A counter that was never stored reads as 0, while daily levels are counted from 1.
    if (DailyGameInfo::Counter(type) == 0) DailyGameInfo::SetCounter(type, 1);
    const int n = DailyGameInfo::Counter(type);
    const int count = DailyGameInfo::LevelCount(type);
    // Checked before the wrap below, which needs at least one level to choose from.
    if (count <= 0) {
        engine::Log::Warning("Daily game: the sheets hold no " + std::string(LevelTypeName(type)) +
                             " level; nothing is started");
        return;
    }
    // Once the sheet is used up the daily levels start over from its first.
    info->dailyLevelHolder->SetCurrentLevel(LevelNumbers::WrapDailyCounter(n, count), type);
    // Set before the menu changes, so that isDailyGame already answers true when the play screen
    // opens. The stored counter is not wrapped, only the level number passed on above.
    info->SetDailyGame(true);
    if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::gameStart);
    if (analytics) analytics->LogDesignEvent("Play:DailyGame_Start", "DailyGame_Start");
}

}  // namespace tilefall
