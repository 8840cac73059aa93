#pragma once
// The kinds of pop-up dialog the main menu may offer, one per pass.
namespace tilefall {

enum class PopUpEnum {
    none = 0,
    dailyReward = 1,
    pushReward = 2,
    inviteReward = 3,
    inviteCode = 4,
    specialPackage = 5,
    languageMenu = 6,
    themeOffer = 7,
    newTournament = 8,
    tournamentReward = 9,
};

}  // namespace tilefall
