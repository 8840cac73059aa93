/*
 * Gives each sound effect a fixed number that doubles as its place in ItemName's table, so the
 * enum, the count and that table have to change together.
 */
#pragma once
// Sound effects by name. The clip of each item is named after it (ItemName).
#include <string_view>

namespace tilefall {

// Values run from 0 without gaps, which the table lookup relies on. Add new items at the end so
// that existing numbers keep their meaning.
enum class ItemEnum {
    sound_click = 0,
    sound_bottomHelpBounce = 1,
    sound_stackDrop = 2,
    changeLevel = 3,
    turnOff = 4,
    hint = 5,
    game_btnLevelUpEffect = 6,
    game_falling = 7,
    game_help_bulbOpen = 8,
    game_hintEffect = 9,
    game_hintParticle = 10,
    game_podMenuClose = 11,
    game_podMenuOpen = 12,
    game_podWord = 13,
    game_duplicated = 14,
    game_startSound = 15,
    game_subjectPresent = 16,
    game_word1 = 17,
    game_word2 = 18,
    game_word3 = 19,
    game_word4 = 20,
    game_word5 = 21,
    game_word6 = 22,
    game_word7 = 23,
    game_word8 = 24,
    game_wordRight = 25,
    game_wordWrong = 26,
    menu_close = 27,
    menu_open = 28,
    dailyReward_open = 29,
    game_wordBack1 = 30,
    game_wordBack2 = 31,
    game_wordBack3 = 32,
    game_wordBack4 = 33,
    game_wordBack5 = 34,
    game_wordBack6 = 35,
    game_wordBack7 = 36,
    game_wordBack8 = 37,
    game_wordBack9 = 38,
    game_wordBack10 = 39,
    // Continues game_word8 = 24 in name only; code can't reach it by adding to game_word1.
    game_word9 = 40,
    game_word10 = 41,
    game_podCoinPop = 42,
    game_shuffleBtn = 43,
    afterGame_progress1 = 44,
    afterGame_progress2 = 45,
};

// One more than the highest value, 45.
inline constexpr int kItemCount = 46;

std::string_view ItemName(ItemEnum item);

}  // namespace tilefall
