#pragma once
// The daily game's state, shared by the main menu's daily button, the level flow and the lucky
// wheel: the daily stage, the rest period after the wheel's prize, which kind of daily level comes
// next and the counters of both kinds. It lives as long as the game (the world owns it); its
// values are read from and written to the store every time.
//
// Stage ("stage_current", all languages): 0 the daily level is to be played, 1 it was completed
// and the wheel's prize is due, 2 the prize was taken and the rest runs from "lastDailyGame".
#include <string>

#include "core/DateTime.h"
#include "daily/DailyGameEnum.h"
#include "daily/TimerController.h"
#include "level/LevelType.h"
#include "shell/DailyGameGate.h"

namespace tilefall {

class DailyGame_RemoteConfigData;
class LevelHolder;

class DailyGameInfo : public TimerController, public DailyGameGate {
  public:
    static constexpr int stage_max = 2;
    static constexpr const char* kStageKey = "stage_current";
    static constexpr const char* kLastDateKey = "lastDailyGame";
    // The daily content version built into this game.
    static constexpr int kVersionBuiltIn = 1;

    // ---- set when the game world is made ----
    LevelHolder* dailyLevelHolder = nullptr;
    DailyGame_RemoteConfigData* dailyGame_data = nullptr;
    // Caption terms of the button's states (the done state shows the countdown).
    std::string dailyBtnString_start;
    std::string dailyBtnString_reward;
    std::string dailyBtnString_notAvailable;
    std::string dailyBtnString_update;
    std::string dailyBtnString_done;

    DailyGameEnum dailyGameCondition = DailyGameEnum::start;

    // DailyGameGate: whether the level on the board is a daily level, and the level flow's calls.
    bool isDailyGame() const override { return isDailyGame_; }
    void SetDailyGame(bool value) override { isDailyGame_ = value; }
    void DailyLevelCompleted() override;
    void AdvanceStage() override { UpdateStage(stage() + 1, false); }

    int stage() const;
    // Start of the rest period. Missing: 80 hours ago. Unreadable: long enough ago for the rest to
    // be over, with a warning line.
    DateTime lastDate() const;
    int hourCooldown() const;

    void FirstTimeCheck() { CheckGame(); }
    void CheckGame();
    void UpdateStage(int targetInt, bool isReset);
    // The countdown of the rest period.
    CountDownClass TimerText() const { return CountDown_String(lastDate(), hourCooldown() * 3600.0); }
    // The caption of the current state (the countdown in `done`), empty with an error line for a
    // state that has none.
    std::string SetBtnText() const;

    // The kind of the current daily level (one-picture when true), by the configured mode and the
    // stored alternation flag; and storing that flag.
    bool dailyWithPic() const;
    void SetDailyWithPic(bool value);
    LevelType CurrentType() const { return dailyWithPic() ? LevelType::DailyOnePic : LevelType::Daily; }
    // The counter of a kind (language name + "_" + base, no prefix in Persian).
    static int Counter(LevelType type);
    static void SetCounter(LevelType type, int value);
    // Number of daily levels of a kind in the sheets.
    static int LevelCount(LevelType type);
    // Whether the sheets hold the kind(s) the configured mode needs.
    bool HasLevelsForMode() const;
    int mode() const;

  private:
    static std::string LanguagePrefix();
    bool isDailyGame_ = false;
};

}  // namespace tilefall
