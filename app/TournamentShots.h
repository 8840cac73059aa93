#pragma once
// The tournament's screens for `tilefall shot`: a tournament window written as remote
// configuration (running since an hour for two hours, or ended an hour ago), the player's state
// for the screen asked for, and the way to it.
#include <string>

namespace tilefall {

class HeadlessGame;

class TournamentShots {
  public:
    // tournament, tournamentStart, newTournamentAlert or tournamentReward.
    static bool IsTournamentMenu(const std::string& menu);
    // A remote configuration file with a tournament window for the menu, in `folder`.
    static std::string WriteRemoteConfig(const std::string& menu, const std::string& folder);
    // From the main menu to the menu, with the player's state set for it; false when it is not reached.
    // `dialog` ("info" or "name", with the ranking page) opens that dialog over the page.
    static bool Show(HeadlessGame& game, const std::string& menu, const std::string& dialog = {});
};

}  // namespace tilefall
