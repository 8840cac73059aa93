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

// The menu's name, "unknown" for a number that is no menu. The switch has no default, so the
// compiler names any value added above without a name here.
constexpr std::string_view MenuName(MenuEnum menu) {
    switch (menu) {
        case MenuEnum::main:
            return "main";
        case MenuEnum::shop:
            return "shop";
        case MenuEnum::afterShop:
            return "afterShop";
        case MenuEnum::background:
            return "background";
        case MenuEnum::invite:
            return "invite";
        case MenuEnum::levels:
            return "levels";
        case MenuEnum::gameStart:
            return "gameStart";
        case MenuEnum::game:
            return "game";
        case MenuEnum::gameEnd:
            return "gameEnd";
        case MenuEnum::setting:
            return "setting";
        case MenuEnum::dailyReward:
            return "dailyReward";
        case MenuEnum::pushReward:
            return "pushReward";
        case MenuEnum::language:
            return "language";
        case MenuEnum::rateUs:
            return "rateUs";
        case MenuEnum::specialPackage:
            return "specialPackage";
        case MenuEnum::themeOffer:
            return "themeOffer";
        case MenuEnum::luckyWheel:
            return "luckyWheel";
        case MenuEnum::gameEndDaily:
            return "gameEndDaily";
        case MenuEnum::tournament:
            return "tournament";
        case MenuEnum::newTournamentAlert:
            return "newTournamentAlert";
        case MenuEnum::tournamentReward:
            return "tournamentReward";
        case MenuEnum::tournamentStart:
            return "tournamentStart";
        case MenuEnum::dailyUnlockWithCoin:
            return "dailyUnlockWithCoin";
    }
    return "unknown";
}

// The values run from 0 without gaps, so their number is the first one without a name.
inline constexpr int kMenuCount = [] {
    int n = 0;
    while (MenuName(static_cast<MenuEnum>(n)) != "unknown") ++n;
    return n;
}();

}  // namespace tilefall
