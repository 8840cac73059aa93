/*
 * Turns a menu's number into its name through a table read by position.
 */
#include "shell/MenuEnum.h"

#include <array>

namespace tilefall {

std::string_view MenuName(MenuEnum menu) {
    // The order is the mapping: a name must stand at its enum value, such as "shop" at 1 and
    // "dailyUnlockWithCoin" at 22, because nothing here compares the two. The size is kMenuCount,
    // so surplus names do not compile, while a missing one shifts those after it and leaves an
    // empty name at the end.
    static constexpr std::array<std::string_view, kMenuCount> names{"main",
                                                                    "shop",
                                                                    "afterShop",
                                                                    "background",
                                                                    "invite",
                                                                    "levels",
                                                                    "gameStart",
                                                                    "game",
                                                                    "gameEnd",
                                                                    "setting",
                                                                    "dailyReward",
                                                                    "pushReward",
                                                                    "language",
                                                                    "rateUs",
                                                                    "specialPackage",
                                                                    "themeOffer",
                                                                    "luckyWheel",
                                                                    "gameEndDaily",
                                                                    "tournament",
                                                                    "newTournamentAlert",
                                                                    "tournamentReward",
                                                                    "tournamentStart",
                                                                    "dailyUnlockWithCoin"};
    // A cast can give a MenuEnum a number that is no menu, and indexing the array outside its
    // bounds is undefined, so the range is tested first: 22 gives the last name, 23 and -1 give
    // "unknown".
    const int i = static_cast<int>(menu);
    return i >= 0 && i < kMenuCount ? names[i] : std::string_view("unknown");
}

}  // namespace tilefall
