#pragma once
// The daily part of `tilefall autoplay --daily N`: from the main menu, N daily cycles through the
// real game (start the daily level, solve it without hints, next, spin, collect, then let the
// rest pass on the wall clock or, every third cycle, skip it with coins when the player can pay).
// One JSON line per cycle; at the end the coins must equal the start balance plus the coins won
// minus the coins paid for skipping.
#include <functional>
#include <ostream>
#include <string>

namespace tilefall {

class AutoplayEconomy;
class HeadlessGame;

class AutoplayDaily {
  public:
    // `playLevel` plays the normal level on the board to its end and presses next (false when it
    // did not end); `fail` reports why the run stops.
    AutoplayDaily(HeadlessGame& game, AutoplayEconomy& economy, std::function<bool()> playLevel,
                  std::function<void(const std::string&)> fail, std::ostream& out)
        : game_(game),
          economy_(economy),
          playLevel_(std::move(playLevel)),
          fail_(std::move(fail)),
          out_(out) {}

    // From the main menu. False (after `fail`) when a cycle did not run to its end. `levelsPlayed`
    // counts the normal levels played to reach the daily game, and the daily levels.
    bool Run(int cycles, int& levelsPlayed);

  private:
    bool ReachLockLevel(int& levelsPlayed);
    bool ToMainMenu();
    bool StartFromButton();
    bool SolveDailyLevel();
    bool SpinAndCollect(std::string& prizeType, int& prizeCount);
    bool SkipRestWithCoins();
    bool Fail(const std::string& why);

    HeadlessGame& game_;
    AutoplayEconomy& economy_;
    std::function<bool()> playLevel_;
    std::function<void(const std::string&)> fail_;
    std::ostream& out_;
};

}  // namespace tilefall
