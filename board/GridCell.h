#pragma once
// One slot of the generator's grid: its neighbours, its cell, and the column operations that
// insert words, close gaps and let cells fall. Every move keeps the cell-slot links both ways.

namespace tilefall {

class MGrid;
class StackCell;

class GridCell {
  public:
    GridCell* Top = nullptr;     // row + 1
    GridCell* Bottom = nullptr;  // row - 1
    GridCell* Right = nullptr;   // column + 1
    GridCell* Left = nullptr;    // column - 1
    MGrid* mGrid = nullptr;
    StackCell* cell = nullptr;
    int row = 0;
    int col = 0;

    // Puts the cell into this slot and counts it in this column.
    void putCell(StackCell* newCell);
    // The slot `count` rows above this one, or none past the grid's top.
    GridCell* TopCell(int count);
    int ColumnCount() const;
    // The cell in row 0 of this column, or none.
    StackCell* startColCell() const;

    // Width of the run of this row, around this slot, where a horizontal word can be inserted:
    // every slot of it rests on a cell and its column has room. leftCell is the cell under the
    // run's leftmost slot.
    int segment() const;
    int segment(StackCell*& leftCell) const;

    // Lifts this slot's cell and every cell above it `count` rows (topmost first).
    bool MoveColumnTop(int count);
    // Moves this slot's cell, everything to its right along the row and everything above, one
    // column right.
    bool MoveColumnRight();
    // Closes an empty column on the left: moves this column (and, from row 0, every column to its
    // right) one column left.
    void MoveColumnLeft();
    // Empties this slot and lets the cells above fall one row.
    void RemoveCell();

  private:
    // Moves this slot's cell into `to` (empty), keeping both links; counts are the caller's.
    void moveCellTo(GridCell* to);
    int& count();
    int countOf(int column) const;
    int maxRowsLimit() const;
};

}  // namespace tilefall
