/*
 * Moves the game screen through a level by setting the next menu. While enabled it listens to two
 * events: event_showGameButton opens play and event_levelCompleted ends it. Button_NextLevel then
 * leads to the lucky wheel, the rating menu or event_GoToNextLevel. Daily games branch off both at
 * completion and at the button, and bypass the advert and rating steps.
 */
#include "play/GameManager.h"

#include <limits>
#include <string>

#include "core/GameEvent.h"
#include "engine/Log.h"
#include "level/I2Helper.h"
#include "level/LevelNumbers.h"
#include "platform/Analytics.h"
#include "play/AdvertGate.h"
#include "play/AfterGame.h"
#include "play/RatingGate.h"
#include "shell/ButtonManager.h"
#include "shell/DailyGameGate.h"
#include "shell/StartManager.h"

namespace tilefall {

namespace {
using Listener = GameEvent::Listener;
}

void GameManager::OnEnable() {
    // Runs before the subscriptions, so the start menu is requested and the after-game object
    // hidden before an event can reach this component.
    StartReset();
    if (event_showGameButton)
        event_showGameButton->RegisterListener(Listener::Make<&GameManager::ShowGameButtons>(this));
    if (event_levelCompleted)
        event_levelCompleted->RegisterListener(Listener::Make<&GameManager::LevelCompleted>(this));
}

void GameManager::OnDisable() {
    if (event_showGameButton)
        event_showGameButton->UnRegisterListener(Listener::Make<&GameManager::ShowGameButtons>(this));
    if (event_levelCompleted)
        event_levelCompleted->UnRegisterListener(Listener::Make<&GameManager::LevelCompleted>(this));
}

// A true result also proves that dailyGameInfo_object is set, which is why callers use it without
// another check inside their daily branch.
bool GameManager::IsDaily() const {
    return dailyGameInfo_object && dailyGameInfo_object->isDailyGame();
}

const LevelNumbers& GameManager::numbers() const {
    return LevelNumbers::OrLaunchValues(levelNumbers);
}

void GameManager::StartReset() {
    if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::gameStart);
    if (afterGame_script) afterGame_script->ObjectActivation(false);
}

void GameManager::ShowGameButtons() {
    if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::game);
    // The game screen (menu `game`) opens for every level, the next level included, while the
    // object holding this component stays active from one level to the next.
    if (analytics) analytics->LogDesignEvent("Scene_GamePlay", "Scene_GamePlay");
    AnalyticEvent_Progression(true);
}

void GameManager::AnalyticEvent_Progression(bool isStart) {
    if (!analytics) return;
    std::string prefix = I2Helper::SavePrefTerm();
    // With an empty term, level 12 is logged as "Native_12" and then as the pair "Native" and
    // "12"; the same status goes out in both forms.
    if (prefix.empty()) prefix = "Native";
    const std::string number = std::to_string(numbers().levelNum_current);
    const auto status = isStart ? platform::SecondAnalytics::ProgressionStatus::Start
                                : platform::SecondAnalytics::ProgressionStatus::Complete;
    analytics->second.NewProgressionEvent(status, prefix + "_" + number);
    analytics->second.NewProgressionEvent(status, prefix, number);
}

void GameManager::LevelCompleted() {
    if (IsDaily()) {
        dailyGameInfo_object->DailyLevelCompleted();
        if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::gameEnd);
    } else {
        // Logged before LevelSolved runs, so the event carries levelNum_current as it stood at
        // completion, even if LevelSolved moves the numbers on.
        AnalyticEvent_Progression(false);
        if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::gameEnd);
        if (startManager_script) startManager_script->LevelSolved();
    }
    if (afterGame_script) afterGame_script->StartData();
}

void GameManager::Button_NextLevel() {
    if (IsDaily()) {
        if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::luckyWheel);
        dailyGameInfo_object->AdvanceStage();
        if (analytics) analytics->LogDesignEvent("Play:DailyGame_Reward", "DailyGame_Reward");
        return;
    }
    AdvertGate& ads = adManager_script ? *adManager_script : AdvertGate::None();
    const int last = numbers().levelNum_last;
    // Three conditions must hold together: no purchase, enough levels and enough time. With a
    // threshold of 10, a last level of 9 shows no interstitial however long the wait has been.
    if (!ads.NoAdsHasBought() && last >= ads.interstitialAfterLevel() &&
        ads.interstitialAdTime() >= ads.secondsNeededForNextInterstitial())
        ads.ShowInterstitial();
    RatingGate& rating = rateUs_script ? *rateUs_script : RatingGate::None();
    if (rating.RateUs_Availability(false)) {
        // On this path the press stops at the rating menu: StartReset, the banner and
        // event_GoToNextLevel are left out.
        if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::rateUs);
    } else {
        // Done before the raise below, so listeners of event_GoToNextLevel run with the after-game
        // object already hidden.
        StartReset();
        const int bannerStartLevel = ads.bannerStartLevel();
        engine::Log::Info("<<<<<< bannerStartLevel:" + std::to_string(bannerStartLevel));
        // A start level of 0 or less keeps the banner off; with 5, it appears from last level 5 on
        // unless adverts were bought off.
        if (bannerStartLevel > 0 && last >= bannerStartLevel && !ads.NoAdsHasBought()) ads.ShowBanner();
        if (event_GoToNextLevel) event_GoToNextLevel->Raise();
    }
    if (analytics) analytics->LogDesignEvent("Play:NextLevelBtn", "NextLevelBtn");
}

}  // namespace tilefall
