/*
 * Keeps the player's current and last reached normal level and starts levels from them. The
 * current level lives in the shared LevelNumbers, while the last one is also stored under a key
 * with a prefix from I2Helper. A start goes through ChooseLevel, which sets the current level,
 * hands it to the level holder and opens the gameStart menu; solving a level moves the current one
 * on and may raise the last.
 */
#include "shell/StartManager.h"

#include <limits>

#include "engine/AppServices.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/LevelHolder.h"
#include "level/LevelList.h"
#include "shell/BackgroundManager.h"
#include "shell/ButtonManager.h"
#include "shell/DailyGameGate.h"

namespace tilefall {

std::string StartManager::LastLevelKey() const {
    return I2Helper::SavePrefTerm() + levelNumLast_baseString;
}

// With 50 levels, a stored 0 becomes 1 and a stored 80 becomes 50. While the list is empty there
// is no upper limit, so progress is not cut down to 0.
int StartManager::LevelNumlast() {
    const int stored = numbers().ReadLast(LastLevelKey());
    const int count = NormalLevelCount();
    // A damaged or edited counter: below 1 there is no level, past the last one the player would
    // start over at level 1. The furthest level that exists is where the player stands.
    const int clamped = stored < 1 ? 1 : (count > 0 && stored > count ? count : stored);
    if (clamped != stored) {
        engine::Log::Warning("Level counter " + LastLevelKey() + " = " + std::to_string(stored) +
                             " is outside 1.." + std::to_string(count) + "; level " +
                             std::to_string(clamped) + " is used");
        // Written back so that the next read finds a valid number and does not warn again.
        numbers().WriteLast(LastLevelKey(), clamped);
    }
    return clamped;
}

void StartManager::LevelNumlast(int value) {
    numbers().WriteLast(LastLevelKey(), value);
    SetText_StartBtn(value);
}

void StartManager::LevelNumCurrent(int value) {
    LevelNumbers& n = numbers();
    // The current level stays as it was: after solving level 50 of 50, the request for 51 ends
    // here and 50 remains current.
    if (value > NormalLevelCount()) {
        // Replaying the last level must not count as reaching a new one (no second reward).
        n.isLastLevelChanged = false;
        return;
    }
    n.levelNum_current = value;
    // With 3 as the last level, a value of 4 is stored and sets the flag; a replay that moves on
    // to 3 only changes the current level.
    if (LevelNumlast() < value) {
        LevelNumlast(value);
        n.isLastLevelChanged = true;
    } else {
        n.isLastLevelChanged = false;
    }
}

void StartManager::LevelSolved() {
    LevelNumbers& n = numbers();
    LevelNumlast();  // the stored last level, for a store that changed under us
    // Must come before LevelNumCurrent, which moves levelNum_current on to the next level.
    n.Solve(I2Helper::SavePrefTerm() + std::string(LevelNumbers::kSolvedLevelBase), n.levelNum_current);
    if (n.levelNum_current < std::numeric_limits<int>::max()) LevelNumCurrent(n.levelNum_current + 1);
}

int StartManager::NormalLevelCount() const {
    return LevelList::Count(LevelType::Normal);
}

void StartManager::SetLevel() {
    if (levelHolder) levelHolder->SetCurrentLevel(numbers().levelNum_current, LevelType::Normal);
}

// Pass a level already reached: a higher existing number would itself be stored as the last level.
// SetLevel reads the current level, so it has to follow LevelNumCurrent.
void StartManager::ChooseLevel(int levelNum) {
    LevelNumCurrent(levelNum);
    SetLevel();
    if (dailyGameInfo_object) dailyGameInfo_object->SetDailyGame(false);
    if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::gameStart);
}

void StartManager::SetLevel_last() {
    ChooseLevel(numbers().levelNum_last);
}

void StartManager::SetLevel_lastAfterVideo() {
    // The action captures this, so the manager must still exist when the video's owner calls it.
    // The last level is read at that moment, not when the button is pressed.
    auto action = [this] {
        if (resetInterstitialTime) resetInterstitialTime();
        SetLevel_last();
    };
    if (showStartVideo) {
        showStartVideo(action);
    } else {
        action();
    }
}

std::string StartManager::StartButtonCaption(int levelNum) const {
    // Level 1 has its own caption without a number; level 12 gives the caption and "12", with the
    // number first in a right-to-left language.
    if (levelNum == 1) return I2Helper::FromTerm(startBtnString_first, false);
    const std::string caption = I2Helper::FromTerm(startBtnString_WithLevel, false);
    const std::string number = std::to_string(levelNum);
    return I2Helper::IsRTL() ? number + " " + caption : caption + " " + number;
}

void StartManager::SetText_StartBtn(int levelNum) {
    if (startBtn_text) startBtn_text->SetText(StartButtonCaption(levelNum));
}

void StartManager::Start() {
    auto& app = engine::AppServices::Current();
    app.SetTargetFrameRate(60);
    // Passing the last level makes it current and clears isLastLevelChanged, so launching does not
    // count as reaching a level.
    LevelNumCurrent(LevelNumlast());
    if (cloudFirstTimeCheck) cloudFirstTimeCheck();
    if (hintsFirstTimeCheck) hintsFirstTimeCheck();
    if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::main);
    // Needed here because LevelNumCurrent sets the caption only when the last level rises.
    SetText_StartBtn(numbers().levelNum_current);
    if (backgroundMAnager_script) backgroundMAnager_script->FirstTimeCheck();
    app.SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    if (sharingFirstTimeCheck) sharingFirstTimeCheck(this);
    StartRoutine(OpenMainAgain());
}

engine::Routine StartManager::OpenMainAgain() {
    co_await engine::Wait(0.2);
    if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::main);
}

}  // namespace tilefall
