/*
 * Maps a sound item to its clip name by using the enum value as an index into a fixed table, with
 * a range check in front, so a lookup needs no search and no allocation.
 */
#include "shell/ItemEnum.h"

#include <array>

namespace tilefall {

// The returned view points at a string literal and stays valid for the whole run, so callers may
// keep it without copying.
std::string_view ItemName(ItemEnum item) {
    // The order must follow the values in ItemEnum exactly, because nothing but the position ties
    // a name to its item. Note that game_word9 and game_word10 stand at 40 and 41, after the
    // wordBack group, and not beside game_word8 at 24; sorting the list would give items the wrong
    // clips. The array size is kItemCount: one name too many fails to compile, but one too few
    // compiles and leaves an empty name at the end. A new item therefore needs its enum value, its
    // name here and a higher count together.
    static constexpr std::array<std::string_view, kItemCount> names{"sound_click",
                                                                    "sound_bottomHelpBounce",
                                                                    "sound_stackDrop",
                                                                    "changeLevel",
                                                                    "turnOff",
                                                                    "hint",
                                                                    "game_btnLevelUpEffect",
                                                                    "game_falling",
                                                                    "game_help_bulbOpen",
                                                                    "game_hintEffect",
                                                                    "game_hintParticle",
                                                                    "game_podMenuClose",
                                                                    "game_podMenuOpen",
                                                                    "game_podWord",
                                                                    "game_duplicated",
                                                                    "game_startSound",
                                                                    "game_subjectPresent",
                                                                    "game_word1",
                                                                    "game_word2",
                                                                    "game_word3",
                                                                    "game_word4",
                                                                    "game_word5",
                                                                    "game_word6",
                                                                    "game_word7",
                                                                    "game_word8",
                                                                    "game_wordRight",
                                                                    "game_wordWrong",
                                                                    "menu_close",
                                                                    "menu_open",
                                                                    "dailyReward_open",
                                                                    "game_wordBack1",
                                                                    "game_wordBack2",
                                                                    "game_wordBack3",
                                                                    "game_wordBack4",
                                                                    "game_wordBack5",
                                                                    "game_wordBack6",
                                                                    "game_wordBack7",
                                                                    "game_wordBack8",
                                                                    "game_wordBack9",
                                                                    "game_wordBack10",
                                                                    "game_word9",
                                                                    "game_word10",
                                                                    "game_podCoinPop",
                                                                    "game_shuffleBtn",
                                                                    "afterGame_progress1",
                                                                    "afterGame_progress2"};
    // The enum is scoped, so it doesn't convert to an index by itself.
    const int i = static_cast<int>(item);
    // A value cast from a number outside the enum, such as -1 or 46, gives "unknown" instead of
    // reading past the table. The last valid index is 45, afterGame_progress2.
    return i >= 0 && i < kItemCount ? names[i] : std::string_view("unknown");
}

}  // namespace tilefall
