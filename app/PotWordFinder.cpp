/*
 * Searches the stack board for pot words by walking from each tile in four directions and testing
 * the text after each step. A word is kept if the pot knows it and the taken test finds it nowhere
 * else. The results point at the board's own tiles, so they describe the board only as it stands
 * at the call.
 */
#include "app/PotWordFinder.h"

#include <algorithm>

#include "board/BoardLetters.h"
#include "board/BoardWordsPot.h"
#include "board/GridCell.h"
#include "board/MGrid.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "board/WordObject.h"

namespace tilefall {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

std::vector<PotWordOnBoard> PotWordFinder::Find(const StackBoardController& board, const BoardWordsPot& pot,
                                                const std::vector<std::string>& skip) {
    std::vector<PotWordOnBoard> found;
    if (!board.grid) return found;
    const Level& level = board.level();
    // True for a word found in the level or the pot, named by the caller, held by a word object on
    // the board, or already in the results. The last test keeps only the first placement.
    const auto taken = [&](const std::string& text) {
        if (level.foundedWords.Contains(text) || Contains(pot.foundedWords_Level(), text) ||
            Contains(skip, text))
            return true;
        if (board.wordObjects &&
            board.wordObjects->Find([&](const WordObject* w) { return w->stackWord == text; }))
            return true;
        return std::any_of(found.begin(), found.end(),
                           [&](const PotWordOnBoard& w) { return w.text == text; });
    };
    using Step = GridCell* GridCell::*;
    // Pointers to the neighbour members, so one loop serves all four directions.
    constexpr Step kSteps[] = {&GridCell::Right, &GridCell::Left, &GridCell::Top, &GridCell::Bottom};
    for (auto& row : board.grid->gridCells) {
        for (GridCell& start : row) {
            if (!start.cell) continue;
            for (Step step : kSteps) {
                PotWordOnBoard word;
                // Stops at the board's edge or at the first empty cell; words do not jump gaps.
                for (GridCell* at = &start; at && at->cell; at = at->*step) {
                    word.cells.push_back(at->cell);
                    BoardLetters::Append(word.text, at->cell->letter);
                    // The walk goes on after a match, so tiles C, A, R, D can give both CAR and
                    // CARD. The length counts tiles, not bytes of text.
                    if (word.cells.size() >= kMinLetters && pot.words(word.text) && !taken(word.text))
                        found.push_back(word);
                }
            }
        }
    }
    return found;
}

}  // namespace tilefall
