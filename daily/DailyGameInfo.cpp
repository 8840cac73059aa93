/*
 * Keeps the daily game's cycle in the preferences: play the level, take the wheel's prize, rest,
 * start again. CheckGame turns the stored stage and date into dailyGameCondition, and UpdateStage
 * is where stage and date are written. A reset also alternates the kind of level and advances that
 * kind's counter. Stage and date are shared by all languages, while the alternation flag and the
 * counters are stored per language.
 */
#include "daily/DailyGameInfo.h"

#include <algorithm>

#include "core/StoredDate.h"
#include "core/config/DailyGame_RemoteConfigData.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/I2Helper.h"
#include "level/LevelList.h"
#include "platform/LocalizationManager.h"

namespace tilefall {

namespace {
constexpr const char* kWithPicBase = "dailyWithPic";
// Serves a missing date as it is, and an unreadable one as the least age to assume.
constexpr double kFirstLaunchHoursAgo = 80;
}  // namespace

std::string DailyGameInfo::LanguagePrefix() {
    // In English the flag is stored as "English_dailyWithPic", in Persian as plain "dailyWithPic".
    const std::string language = platform::LocalizationManager::Current().CurrentLanguage();
    return language == "Persian" ? std::string() : language + "_";
}

int DailyGameInfo::mode() const {
    return dailyGame_data ? dailyGame_data->dailyWithOrWithoutPicSelection() : 0;
}

int DailyGameInfo::hourCooldown() const {
    return dailyGame_data ? dailyGame_data->hourCooldown() : 0;
}

void DailyGameInfo::DailyLevelCompleted() {
    // Raises the same counter that the daily button compares with dailyOpenURLShowAfter before it
    // opens the page.
    DailyGame_RemoteConfigData::SetDailyOpenURLLastLevel(DailyGame_RemoteConfigData::dailyOpenURLLastLevel() +
                                                         1);
}

int DailyGameInfo::stage() const {
    // A missing stage reads as 2. Together with the missing date's 80 hours, a first launch with a
    // 24-hour cooldown counts as a finished rest, and CheckGame starts the first daily level.
    return engine::Preferences::Current().GetInt(kStageKey, stage_max);
}

DateTime DailyGameInfo::lastDate() const {
    auto& prefs = engine::Preferences::Current();
    const DateTime now = DateTime::Now();
    if (!prefs.HasKey(kLastDateKey)) return now.AddHours(-kFirstLaunchHoursAgo);
    // A text that no longer reads must not keep the player waiting for ever: the rest is over.
    const double over = std::max<double>(kFirstLaunchHoursAgo, hourCooldown());
    // With a cooldown of 100 hours the fallback is 100 hours ago; 80 would still leave 20 to wait.
    return StoredDate::ReadOr(kLastDateKey, prefs.GetString(kLastDateKey, ""), now.AddHours(-over));
}

void DailyGameInfo::CheckGame() {
    // A needed update outranks every stage. The stored stage and date stay as they are, so the
    // cycle can go on from them later.
    if (dailyGame_data && dailyGame_data->isUpdateNeeded()) {
        dailyGameCondition = DailyGameEnum::update;
        return;
    }
    const int current = stage();
    // Compared in single precision, as the rest always was.
    const float hours = static_cast<float>(DateTime::Now().SecondsSince(lastDate()) / 3600.0);
    // Only a finished cycle is reset, so an unplayed level or an unclaimed prize does not expire.
    // Exactly 24 hours already satisfy a 24-hour cooldown.
    if (hours >= static_cast<float>(hourCooldown()) && current == stage_max) {
        UpdateStage(0, true);
        return;
    }
    // Stage 2 still inside its rest gives done and stage 1 gives reward. Stage 0 leaves the
    // condition as it was; start is its initial value and what a reset sets.
    if (current == stage_max)
        dailyGameCondition = DailyGameEnum::done;
    else if (current == stage_max - 1)
        dailyGameCondition = DailyGameEnum::reward;
}

void DailyGameInfo::UpdateStage(int targetInt, bool isReset) {
    auto& prefs = engine::Preferences::Current();
    int stageNow = targetInt;
    // A reset ignores targetInt and goes to stage 0.
    if (isReset) {
        stageNow = 0;
        prefs.SetInt(kStageKey, 0);
        // Flipped before CurrentType is read, so the counter that advances belongs to the kind
        // about to be played. In mode 2 with both kinds in the sheets, a false flag becomes true
        // and the picture counter goes, say, from 4 to 5.
        SetDailyWithPic(!dailyWithPic());
        const LevelType type = CurrentType();
        SetCounter(type, Counter(type) + 1);
        dailyGameCondition = DailyGameEnum::start;
        prefs.SetString(kLastDateKey, StoredDate::Write(DateTime::Now()));
    } else if (targetInt < stage_max) {
        // Only stores the stage; the condition follows at the next CheckGame, which turns stage 1
        // into reward.
        prefs.SetInt(kStageKey, targetInt);
    } else {
        // Anything from 2 up is stored as 2, so an AdvanceStage at stage 2 asks for 3, stays at 2
        // and begins the rest anew from now.
        stageNow = stage_max;
        prefs.SetInt(kStageKey, stage_max);
        dailyGameCondition = DailyGameEnum::done;
        prefs.SetString(kLastDateKey, StoredDate::Write(DateTime::Now()));
    }
    engine::Log::Info(">>> Daily - UpdateStage. stage: " + std::to_string(stageNow) +
                      " reset: " + (isReset ? "True" : "False"));
}

std::string DailyGameInfo::SetBtnText() const {
    switch (dailyGameCondition) {
        case DailyGameEnum::start:
            return I2Helper::FromTerm(dailyBtnString_start, false);
        case DailyGameEnum::notAvailable:
            return I2Helper::FromTerm(dailyBtnString_notAvailable, false);
        case DailyGameEnum::update:
            return I2Helper::FromTerm(dailyBtnString_update, false);
        case DailyGameEnum::reward:
            return I2Helper::FromTerm(dailyBtnString_reward, false);
        case DailyGameEnum::done:
            // The caption is computed from the stored date at the moment of the call, so it has to
            // be asked for again to keep counting.
            return TimerText().showString;
    }
    engine::Log::Error(">>> daily Game btn text NULL condition");
    return std::string();
}

bool DailyGameInfo::dailyWithPic() const {
    const bool flag = engine::Preferences::Current().GetBool(LanguagePrefix() + kWithPicBase, false);
    switch (mode()) {
        case 0:
            return false;
        case 1:
            return true;
        case 2:
            // The flag names the preferred kind and an empty sheet hands over to the other. A true
            // flag with no picture levels gives plain ones, and a false flag with no plain levels
            // gives picture ones.
            return flag ? LevelCount(LevelType::DailyOnePic) > 0 : LevelCount(LevelType::Daily) == 0;
        default:
            return flag;
    }
}

void DailyGameInfo::SetDailyWithPic(bool value) {
    engine::Preferences::Current().SetBool(LanguagePrefix() + kWithPicBase, value);
}

int DailyGameInfo::Counter(LevelType type) {
    // SetCounter builds its key from the same two bases, so a change to one has to be made in
    // both.
    const char* base = type == LevelType::DailyOnePic ? "dailyPic_levelNum_last" : "daily_levelNum_last";
    return engine::Preferences::Current().GetInt(LanguagePrefix() + base, 0);
}

void DailyGameInfo::SetCounter(LevelType type, int value) {
    const char* base = type == LevelType::DailyOnePic ? "dailyPic_levelNum_last" : "daily_levelNum_last";
    engine::Preferences::Current().SetInt(LanguagePrefix() + base, value);
}

int DailyGameInfo::LevelCount(LevelType type) {
    return LevelList::Count(type);
}

bool DailyGameInfo::HasLevelsForMode() const {
    const bool plain = LevelCount(LevelType::Daily) > 0;
    const bool pictures = LevelCount(LevelType::DailyOnePic) > 0;
    switch (mode()) {
        case 0:
            return plain;
        case 1:
            return pictures;
        case 2:
            // One kind is enough here, because dailyWithPic falls back to the kind that has
            // levels.
            return plain || pictures;
        default:
            return plain || pictures;
    }
}

}  // namespace tilefall
