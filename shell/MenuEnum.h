#pragma once
// Every screen of the game. Screens change only through ButtonManager::SetNextMenu / BackMenu.
#include <string_view>

namespace tilefall {

enum class MenuEnum {
    main = 0,
    shop = 1,
    afterShop = 2,
    background = 3,
    invite = 4,
    levels = 5,
    gameStart = 6,
    game = 7,
    gameEnd = 8,
    setting = 9,
    dailyReward = 10,
    pushReward = 11,
    language = 12,
    rateUs = 13,
    specialPackage = 14,
    themeOffer = 15,
    luckyWheel = 16,
    gameEndDaily = 17,
    tournament = 18,
    newTournamentAlert = 19,
    tournamentReward = 20,
    tournamentStart = 21,
    dailyUnlockWithCoin = 22,
};

inline constexpr int kMenuCount = 23;

std::string_view MenuName(MenuEnum menu);

}  // namespace tilefall
