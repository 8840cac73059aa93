#pragma once
// Drives the daily gift in the headless game for the tools: makes one due, waits for its menu,
// picks a box and collects it, and lets days pass between starts of the main scene.
#include <iosfwd>
#include <string>

namespace tilefall {

class DailyReward;
class HeadlessGame;

class DailyGiftDriver {
  public:
    struct Taken {
        std::string type;  // "coin", "shuffle", "topHelp" or "bottomHelp"
        int count = 0;
        int coins = 0;  // the balance once the coins have landed
    };

    explicit DailyGiftDriver(HeadlessGame& game) : game_(game) {}

    // The store says the gift is due at the next main-menu start (the first check has run and
    // the last gift was yesterday).
    static void MakeDue();

    // Frames until the gift menu is open; false after `maxSeconds`.
    bool WaitForGift(double maxSeconds);
    // Taps box `box` and lets it travel and open; false when it did not open.
    bool Pick(int box);
    // Pick, then the collect button, until the main menu is back and the coins have landed.
    bool Take(int box, Taken& taken);
    // For each day 1..days: the clock moves a day, the main scene starts again, the gift is taken
    // and one line is written: {"day": k, "gift": {"type": T, "count": C}, "coins": c}. A gift
    // already waiting at the first start is taken as day 0. False, with `error`, when a day's
    // gift did not show.
    bool RunDays(int days, std::ostream& out, std::string& error);

  private:
    DailyReward* Reward();
    bool BackOnMainMenu(double maxSeconds);
    void StartMainSceneAgain();
    static void Print(std::ostream& out, int day, const Taken& taken);

    HeadlessGame& game_;
};

}  // namespace tilefall
