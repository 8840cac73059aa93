/*
 * Moves letter cells between linked slots, walking a column or recursing into neighbours. Column
 * heights live in the grid's cellCounts_v, which all slots share and which must match the filled
 * slots. Walks stop at the first empty slot, so they rely on columns without holes.
 */
#include "board/GridCell.h"

#include "board/MGrid.h"
#include "board/StackCell.h"
#include "engine/Log.h"

namespace tilefall {

int& GridCell::count() {
    return mGrid->cellCounts_v[col];
}

int GridCell::countOf(int column) const {
    return mGrid->cellCounts_v[column];
}

int GridCell::maxRowsLimit() const {
    return mGrid->maxRows;
}

// Overwrites whatever `to` held, so callers order their moves to have it emptied first.
void GridCell::moveCellTo(GridCell* to) {
    to->cell = cell;
    cell->gridCell = to;
    cell = nullptr;
}

void GridCell::putCell(StackCell* newCell) {
    cell = newCell;
    newCell->gridCell = this;
    ++count();
}

GridCell* GridCell::TopCell(int rowsUp) {
    GridCell* slot = this;
    for (int i = 0; i < rowsUp && slot; ++i) slot = slot->Top;
    return slot;
}

int GridCell::ColumnCount() const {
    return countOf(col);
}

StackCell* GridCell::startColCell() const {
    return mGrid->gridCells[0][col].cell;
}

int GridCell::segment() const {
    StackCell* leftCell = nullptr;
    return segment(leftCell);
}

int GridCell::segment(StackCell*& leftCell) const {
    const int full = maxRowsLimit() + 1;
    leftCell = nullptr;
    if (countOf(col) >= full) return 0;
    // Row 0 has no cells beneath it to rest on, so the run of row 1 is measured instead.
    if (row == 0) return Top ? Top->segment(leftCell) : 0;
    leftCell = Bottom->cell;
    int right = 0;
    for (const GridCell* s = this; s->col != mGrid->cols - 1; s = s->Right) {
        if (!s->Right->Bottom->cell || countOf(s->Right->col) >= full) break;
        ++right;
    }
    int left = 0;
    for (const GridCell* s = this; s->Left; s = s->Left) {
        if (!s->Left->Bottom->cell || countOf(s->Left->col) >= full) break;
        ++left;
        leftCell = s->Left->Bottom->cell;
    }
    return right + left + 1;
}

bool GridCell::MoveColumnTop(int rowsUp) {
    if (!cell || rowsUp <= 0) return true;
    GridCell* top = this;
    while (top->Top && top->Top->cell) top = top->Top;
    // Tested before any cell moves, so a refusal leaves the column as it was. The count stays the
    // same, since a lift keeps cells in their column.
    if (!top->TopCell(rowsUp)) {
        engine::Log::Error("Board column " + std::to_string(col) + " would grow past the grid's top");
        return false;
    }
    for (GridCell* s = top; s != Bottom; s = s->Bottom) s->moveCellTo(s->TopCell(rowsUp));
    return true;
}

bool GridCell::MoveColumnRight() {
    if (!cell) return true;
    if (!Right) {
        engine::Log::Error("Board row " + std::to_string(row) + " would grow past the grid's right edge");
        return false;
    }
    // The right neighbour and the cells above go first, so this cell's destination is free when it
    // moves.
    if (Right->cell && !Right->MoveColumnRight()) return false;
    if (Top && Top->cell && !Top->MoveColumnRight()) return false;
    moveCellTo(Right);
    --count();
    ++Right->count();
    return true;
}

void GridCell::MoveColumnLeft() {
    if (!cell || !Left) return;
    if (Left->cell) {
        Left->MoveColumnLeft();
        if (!cell || Left->cell) return;  // moved by the call, or nowhere to go
    }
    moveCellTo(Left);
    --count();
    ++Left->count();
    if (Top) Top->MoveColumnLeft();
    // From row 0 the gap travels right: with column 1 empty, column 2 moves to 1, then column 3 to
    // 2.
    if (row == 0 && Right && Right->cell) Right->MoveColumnLeft();
}

void GridCell::RemoveCell() {
    if (!cell) return;
    cell->gridCell = nullptr;
    cell = nullptr;
    --count();
    // Lowest first: each fall empties the slot that the next cell drops into.
    for (GridCell* s = Top; s && s->cell; s = s->Top) s->moveCellTo(s->Bottom);
}

}  // namespace tilefall
