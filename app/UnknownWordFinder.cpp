/*
 * Tries a run in four directions from each cell in turn and returns the first full one whose text
 * is not a known word.
 */
#include "app/UnknownWordFinder.h"

#include <algorithm>

#include "board/BoardLetters.h"
#include "board/BoardMissingWord.h"
#include "board/BoardWordsPot.h"
#include "board/GridCell.h"
#include "board/MGrid.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"

namespace tilefall {

std::optional<PotWordOnBoard> UnknownWordFinder::Find(const StackBoardController& board,
                                                      const BoardWordsPot& pot) {
    if (!board.grid) return std::nullopt;
    const Level& level = board.level();
    // Known means an extra word of the pot, a word already found in this level or one of the
    // level's own stack words.
    const auto known = [&](const std::string& text) {
        return pot.words(text) || level.foundedWords.Contains(text) ||
               std::find(level.stackWords.begin(), level.stackWords.end(), text) != level.stackWords.end();
    };
    using Step = GridCell* GridCell::*;
    // Neighbours are reached through member pointers, so one loop serves all directions. Each line
    // of tiles is thus read both ways, once from either end.
    constexpr Step kSteps[] = {&GridCell::Right, &GridCell::Left, &GridCell::Top, &GridCell::Bottom};
    for (auto& row : board.grid->gridCells) {
        for (GridCell& start : row) {
            for (Step step : kSteps) {
                PotWordOnBoard word;
                for (GridCell* at = &start;
                     at && at->cell && word.cells.size() < BoardMissingWord::kMinLetters; at = at->*step) {
                    word.cells.push_back(at->cell);
                    BoardLetters::Append(word.text, at->cell->letter);
                }
                // A run stopped early by the border or an empty cell is too short and is dropped.
                if (word.cells.size() == BoardMissingWord::kMinLetters && !known(word.text)) return word;
            }
        }
    }
    return std::nullopt;
}

}  // namespace tilefall
