#pragma once
// The player's level numbers, in one place: the last normal level reached (kept per language in
// the store), the normal level being played, whether the last change reached a new level, and
// the level type in play with its number of levels. The game world owns the one the game uses;
// the start manager writes it and every reader gets it through wiring.
#include <functional>
#include <string>
#include <string_view>

#include "level/LevelType.h"

namespace tilefall {

class LevelNumbers {
  public:
    // Base of the stored last normal level: language prefix + base, default 1.
    static constexpr std::string_view kLastLevelBase = "levelNum_last";

    // The last normal level reached as last read from or written to the store (1 until then).
    int levelNum_last = 1;
    // The normal level being played.
    int levelNum_current = 1;
    // Whether the last change of the current level moved the last level forward.
    bool isLastLevelChanged = false;
    // The normal level solved last, and whether it was solved for the first time (its level-end
    // rewards are due then, once). The last normal level counts too, although the level number
    // cannot move past it.
    int solvedLevelNum = 0;
    bool isSolvedFirstTime = false;

    // The level type in play and its number of levels, set when a level is made current.
    LevelType levelType = LevelType::Normal;
    int levelsCount = 0;

    // Tools and tests may stand in for the stored counters (null: read the store).
    std::function<int()> normalLevelCounter;
    std::function<int(LevelType)> dailyCounter;

    // Base of the stored highest normal level solved: language prefix + base; while it is not
    // stored, every level below the last one reached counts as solved.
    static constexpr std::string_view kSolvedLevelBase = "levelNum_solved";

    // Records the solving of `level`: first time when it is above the highest level solved under
    // `key` (stored then), otherwise a replay.
    void Solve(const std::string& key, int level);

    // Reads the stored last normal level under `key` into levelNum_last.
    int ReadLast(const std::string& key);
    // Stores `value` under `key` and keeps it as levelNum_last.
    void WriteLast(const std::string& key, int value);

    // Number of the level in progress of the type in play: the normal level counter, or the
    // daily counter of the type wrapped into the sheet.
    int InProgress() const;
    // The normal level counter, also during daily play.
    int NormalLevelCounter() const;
    static int WrapDailyCounter(int a, int count);

    // The stored counters: prefix + "levelNum_last" (default 1), and the daily game's language
    // name + "_" (nothing for Persian) + "daily_levelNum_last" or "dailyPic_levelNum_last"
    // (default 0).
    static int StoredNormalLevelCounter();
    static int StoredDailyCounter(LevelType type);

    // `numbers`, or the launch values for readers that were given none.
    static const LevelNumbers& OrLaunchValues(const LevelNumbers* numbers);
};

}  // namespace tilefall
