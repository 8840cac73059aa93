#pragma once
// The daily game's screens for `tilefall shot`: the main menu with the daily button in a state,
// the lucky wheel (ready, spinning or with its prize waiting), the unlock dialog, and a daily
// level on the play screen (plain or one-picture).
#include <string>

namespace tilefall {

class HeadlessGame;

class ShotDaily {
  public:
    // Whether `state` goes with `menu` (an empty state always does); the message names the choices.
    static bool Accepts(const std::string& menu, const std::string& state, std::string& message);
    // Before the launch: the stored daily state the screen needs, and a player past the lock.
    static void Prepare(HeadlessGame& game, const std::string& menu, const std::string& state);
    // From the main menu to the screen; false when it was not reached.
    static bool ToScreen(HeadlessGame& game, const std::string& menu, const std::string& state);
    static bool IsDailyMenu(const std::string& menu) {
        return menu == "luckyWheel" || menu == "dailyUnlockWithCoin";
    }
};

}  // namespace tilefall
