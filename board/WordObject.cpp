/*
 * Builds a board word by taking one cell per letter in placing order, and hands the cells back on
 * destroy.
 */
#include "board/WordObject.h"

#include "board/BoardLetters.h"
#include "board/StackCell.h"
#include "core/RandomXor32.h"

namespace tilefall {

WordObject::WordObject(engine::GameObject* parent, std::string stack, std::string main,
                       const PoolTemplate* cellTemplate, StackBoardController* board, RandomXor32& generator,
                       int& index, bool saved, bool isReversed)
    : stackWord(std::move(stack)), mainWord(std::move(main)), reversed(isReversed) {
    // Drawn even for a saved word, whose direction ignores it, so the generator advances one step
    // either way.
    const int draw = generator.Range(0, 100);
    const bool inOrder = (saved && !reversed) || (!saved && draw > 50);
    if (!inOrder) reversed = true;
    std::u16string letters = BoardLetters::Decode(stackWord);
    // CAT is laid as T, A, C, while stackWord keeps the reading order.
    if (reversed) letters.assign(letters.rbegin(), letters.rend());
    cells.reserve(letters.size());
    for (char16_t letter : letters)
        cells.push_back(StackCell::Create(cellTemplate, parent, letter, board, index++));
}

void WordObject::destroy() {
    for (StackCell* cell : cells) cell->Deactivate();
    cells.clear();
}

}  // namespace tilefall
