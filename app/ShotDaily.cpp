/*
 * Puts the game into a daily state for a screenshot in two steps around the launch. Prepare writes
 * the stage, the rest date and the level number into the stored preferences, and ToScreen then
 * taps through from the main menu. Both choose by the same menu and state strings, which Accepts
 * checks beforehand, so a new state has to be handled in all three methods.
 */
#include "app/ShotDaily.h"

#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "core/DateTime.h"
#include "core/StoredDate.h"
#include "daily/DailyGameInfo.h"
#include "daily/LuckyWheel.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "level/I2Helper.h"
#include "platform/LocalizationManager.h"

namespace tilefall {

namespace {

void StoreRestStarted(double hoursAgo) {
    engine::Preferences::Current().SetString(DailyGameInfo::kLastDateKey,
                                             StoredDate::Write(DateTime::Now().AddHours(-hoursAgo)));
}

bool OnMenu(HeadlessGame& game, MenuEnum menu) {
    const bool ok = game.RunUntil([&] { return game.InMenu(menu); }, 10);
    // Runs on after the wait whether or not the menu was reached, to let it settle; the result is
    // the one taken before.
    game.RunFor(1.0);
    return ok;
}

}  // namespace

bool ShotDaily::Accepts(const std::string& menu, const std::string& state, std::string& message) {
    // No state is valid for every menu, while the unlock dialog takes no other value, since no
    // line below names it.
    if (state.empty()) return true;
    if (menu == "main" && (state == "start" || state == "reward" || state == "done" || state == "update"))
        return true;
    if (menu == "luckyWheel" && (state == "ready" || state == "spinning" || state == "reward")) return true;
    if (menu == "game" && (state == "plain" || state == "picture")) return true;
    message =
        "--daily is start, reward, done or update with --menu main; ready, spinning or reward with --menu "
        "luckyWheel; plain or picture with --menu game";
    return false;
}

void ShotDaily::Prepare(HeadlessGame& game, const std::string& menu, const std::string& state) {
    if (state.empty() && !IsDailyMenu(menu)) return;
    auto& prefs = engine::Preferences::Current();
    const std::string levelKey = I2Helper::SavePrefTerm() + "levelNum_last";
    const int lock = game.world().config.dailyGame.lockLevel();
    // Only ever raises the level. With a lock at 10, a stored 4 becomes 10 and a stored 12 stays;
    // a missing value counts as 1.
    if (prefs.GetInt(levelKey, 1) < lock) prefs.SetInt(levelKey, lock);
    // The wheel menu is tested before the states, so it gets stage 1 whichever of its states was
    // asked for.
    if (menu == "luckyWheel" || state == "reward") {
        prefs.SetInt(DailyGameInfo::kStageKey, 1);
    } else if (menu == "dailyUnlockWithCoin" || state == "done") {
        prefs.SetInt(DailyGameInfo::kStageKey, DailyGameInfo::stage_max);
        StoreRestStarted(2.5);
    } else if (menu == "game") {
        // Today's level of the kind asked for, the first of its sheet.
        const std::string language = platform::LocalizationManager::Current().CurrentLanguage();
        // Persian uses the bare key and other languages put their name in front, as in
        // English_dailyWithPic.
        const std::string prefix = language == "Persian" ? std::string() : language + "_";
        prefs.SetInt(DailyGameInfo::kStageKey, 0);
        prefs.SetBool(prefix + "dailyWithPic", state == "picture");
        DailyGameInfo::SetCounter(state == "picture" ? LevelType::DailyOnePic : LevelType::Daily, 1);
        StoreRestStarted(1);
    } else {
        prefs.SetInt(DailyGameInfo::kStageKey, 0);
        StoreRestStarted(1);
    }
}

bool ShotDaily::ToScreen(HeadlessGame& game, const std::string& menu, const std::string& state) {
    if (state == "update") {
        // Daily content newer than this game's, as a fetch would bring it.
        game.world().config.dailyGame.UpdateFromText(
            "{\"version\": " + std::to_string(DailyGameInfo::kVersionBuiltIn + 1) + "}");
        // The main menu is already showing, so it only needs time to react to the new version; no
        // button is tapped.
        game.RunFor(0.5);
        return true;
    }
    // The remaining main menu states come wholly from what Prepare stored.
    if (!IsDailyMenu(menu) && menu != "game") return true;
    engine::GameObject* button = game.Find("DailyButton");
    if (!button || !button->activeInHierarchy()) return false;
    game.Tap(button);
    if (menu == "game") {
        const bool ok = game.RunUntil([&] { return game.InMenu(MenuEnum::game); }, 60);
        game.RunFor(1.0);
        return ok;
    }
    const MenuEnum target = menu == "luckyWheel" ? MenuEnum::luckyWheel : MenuEnum::dailyUnlockWithCoin;
    if (!OnMenu(game, target)) return false;
    // The wheel at rest is already the wanted picture; only spinning and reward go on to tap the
    // spin button.
    if (menu != "luckyWheel" || state.empty() || state == "ready") return true;
    engine::GameObject* holder = game.Find("LuckyWheel");
    LuckyWheel* wheel = holder ? holder->GetComponent<LuckyWheel>() : nullptr;
    if (!wheel) return false;
    game.Tap(game.Find("SpinButton"));
    if (state == "spinning") {
        game.RunFor(1.2);
        // Checked after the run, so a wheel that never started or has already stopped counts as a
        // failure.
        return wheel->luckyWheelCondition == LuckyWheelEnum::spinning;
    }
    const bool ok = game.RunUntil([&] { return wheel->luckyWheelCondition == LuckyWheelEnum::reward; }, 10);
    game.RunFor(0.5);
    return ok;
}

}  // namespace tilefall
