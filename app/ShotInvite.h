#pragma once
// `tilefall shot --menu invite|pushReward [--msg KEY]`: the invite screen, and the message dialog
// with each of its keys (pushNotif: a message signed for the shot, with coins and no link;
// inviteReward: 150 coins from friends; inviteCode: the code entry opened from the invite screen).
#include <string>
#include <string_view>

namespace tilefall {

class HeadlessGame;

class ShotInvite {
  public:
    static bool IsInviteMenu(std::string_view menu) { return menu == "invite" || menu == "pushReward"; }
    static bool Accepts(std::string_view menu, const std::string& msg, std::string& message);
    static bool Show(HeadlessGame& game, std::string_view menu, const std::string& msg);
};

}  // namespace tilefall
