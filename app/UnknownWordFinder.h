#pragma once
// For the tools: a straight run of three tiles on the stack board, up, down, left or right from
// any tile, that spells no level word and none of the language's extra words: what a player who
// drags a word the game does not know releases.
#include <optional>

#include "app/PotWordFinder.h"

namespace tilefall {

class UnknownWordFinder {
  public:
    // The first such run in board order; none when every run of three spells a known word.
    static std::optional<PotWordOnBoard> Find(const StackBoardController& board, const BoardWordsPot& pot);
};

}  // namespace tilefall
