/*
 * Decides when the rating prompt may be offered, colours its stars and records how it ended. An
 * automatic offer remembers its level in offeredLevel_, and OnDisable uses that to count a
 * dismissal unless a rating was submitted. The outcome lives in the preferences store, so it
 * outlasts this component, while starCount holds the current choice until Btn_Submit reads it.
 */
#include "services/RateUs.h"

#include <algorithm>

#include "core/config/RateUs_RemoteConfigData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Routine.h"
#include "level/LevelNumbers.h"
#include "play/Toast.h"
#include "services/RateUs_Store.h"
#include "shell/ButtonManager.h"

namespace tilefall {

namespace {
engine::Preferences& Store() {
    return engine::Preferences::Current();
}
}  // namespace

bool RateUs::isRateDone() {
    return Store().GetBool(kRateDoneKey);
}

int RateUs::dismissals() {
    return Store().GetInt(kDismissedKey);
}

// The current level has already moved on when the prompt is due, hence the + 1: a listed level 10
// matches when the current level is 11. Without config data no level is listed.
bool RateUs::IsListedLevel() const {
    if (!rateUs_data) return false;
    const int current = LevelNumbers::OrLaunchValues(levelNumbers).levelNum_current;
    const std::vector<int>& levels = rateUs_data->rateLevels();
    return std::any_of(levels.begin(), levels.end(), [current](int x) { return current == x + 1; });
}

bool RateUs::RateUs_Availability(bool isPlayerClick) {
    if (isRateDone()) return false;
    // A prompt the player opens is not held back by level or dismissals, and it sets no
    // offeredLevel_, so by itself it adds no dismissal.
    if (isPlayerClick) return true;
    if (dismissals() >= kDismissalsToStop || !IsListedLevel()) return false;
    const int level = LevelNumbers::OrLaunchValues(levelNumbers).levelNum_current;
    // Left without rating on this level already: the next press goes on to the next level.
    if (Store().GetInt(kDismissedLevelKey) == level) return false;
    offeredLevel_ = level;
    return true;
}

void RateUs::Start() {
    RateStar_ChangeColor();
}

void RateUs::OnEnable() {
    submitted_ = false;
    RateStar_ChangeColor();
}

// Leaving a prompt offered on a listed level without rating counts once per level.
void RateUs::OnDisable() {
    // The offer is taken and cleared before the checks, so another disable without a new offer
    // counts nothing.
    const int level = offeredLevel_;
    offeredLevel_ = 0;
    if (submitted_ || level == 0 || isRateDone()) return;
    if (Store().GetInt(kDismissedLevelKey) == level) return;
    engine::Preferences::Batch batch(Store());
    Store().SetInt(kDismissedLevelKey, level);
    Store().SetInt(kDismissedKey, dismissals() + 1);
    engine::Log::Info("Rate: left without rating after level " + std::to_string(level - 1) + " (" +
                      std::to_string(dismissals()) + " of " + std::to_string(kDismissalsToStop) + ")");
}

void RateUs::RateStar_Click(StarBtnEnum kind, int starNum) {
    // Exit keeps the last chosen count, so the stars stay selected when the pointer moves from
    // them to the submit button.
    if (kind != StarBtnEnum::Exit) starCount = std::clamp(starNum, 0, 5);
    RateStar_ChangeColor();
}

void RateUs::RateStar_ChangeColor() {
    // The index starts at 0, so a starCount of 3 colours stars 0, 1 and 2 as selected.
    for (std::size_t i = 0; i < starImages.size(); ++i)
        if (starImages[i])
            starImages[i]->SetColor(static_cast<int>(i) < starCount ? color_selectd : color_notSelcted);
}

void RateUs::Btn_Submit() {
    if (starCount <= 0) {
        // With no star chosen nothing is recorded and the prompt stays; the wave only draws
        // attention to the stars.
        StartRoutine(ColorWave());
        return;
    }
    engine::Log::Info(starCount == 5 ? "Rate_FullStar" : "Rate_LowStar");
    // Both marks are set before BackMenu, so if the menu change disables this component, OnDisable
    // already sees a finished rating and counts no dismissal.
    submitted_ = true;
    Store().SetBool(kRateDoneKey, true);
    if (starCount == 5 && rateUs_Store_script) rateUs_Store_script->RateInStore();
    if (buttonManager_script) buttonManager_script->BackMenu();
    if (toast) toast->SetData(ToastEnum::rateDone, "");
}

// With five stars a pass waits four times 0.08 s and then 0.4 s, about 0.72 s, so two passes take
// about 1.44 s. Each pass ends by repainting from starCount, which also shows a star chosen
// meanwhile.
engine::Routine RateUs::ColorWave() {
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < starImages.size(); ++i) {
            if (starImages[i]) starImages[i]->SetColor(color_selectd);
            if (i + 1 < starImages.size()) co_await engine::Wait(0.08);
        }
        co_await engine::Wait(0.4);
        RateStar_ChangeColor();
    }
}

}  // namespace tilefall
