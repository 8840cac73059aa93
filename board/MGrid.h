#pragma once
// The board generator: lays a level's words into columns of letter cells, one seeded placement
// at a time, then sizes and positions every cell on the board rectangle. It also re-lays the
// cells after found words left, and lays out a restored board.
#include <array>
#include <vector>

#include "board/GridCell.h"
#include "board/WordMove.h"
#include "engine/Vec2.h"

namespace tilefall {

class Gameplay_RemoteConfigData;
class RandomXor32;
class StackCell;
class WordObject;

class MGrid {
  public:
    static constexpr int rows = 30;
    static constexpr int cols = 30;

    // The board rectangle's size; positions are relative to its origin (bottom left).
    struct BoardRect {
        float width = 0;
        float height = 0;
    };

    // The generator's work item.
    struct pair {
        WordObject* word = nullptr;
        int Id = 0;
        int length = 0;
    };

    int maxCols = 9;
    int maxRows = 13;
    std::array<std::array<GridCell, cols>, rows> gridCells;  // [row][column]
    std::array<int, cols> cellCounts_v{};
    int wordsCount = 0;
    std::vector<StackCell*> cells;
    WordObject* lastWord = nullptr;
    const Gameplay_RemoteConfigData* remoteData = nullptr;
    // Every placement draws from it.
    RandomXor32& generator;

    MGrid(int maxCols, int maxRows, const Gameplay_RemoteConfigData* remoteData, RandomXor32& generator);
    MGrid(const MGrid&) = delete;
    MGrid& operator=(const MGrid&) = delete;

    int maxrow() const;
    int maxcol() const;
    int minrow() const { return 0; }
    int mincol() const { return 0; }

    // Places all the words and lays out their cells. `shuffle`: the stack is being reshuffled,
    // so cells glide from where they are, without delay.
    void AddWords(const std::vector<WordObject*>& words, BoardRect boardRect, bool shuffle);
    // The two halves of AddWords: put the words into slots (the cells point at their new slots),
    // then size and move the cells.
    void PlaceWords(const std::vector<WordObject*>& words);
    void LayOutPlaced(BoardRect boardRect, bool shuffle);
    // The draws that laying out the placed cells would take, without moving them.
    void SkipLayoutDraws();
    // Every slot holds a cell with the same letter as the other grid's slot (or both are empty).
    bool SameLetters(const MGrid& other) const;
    // Points every cell in this grid at its slot again (after a trial placement elsewhere).
    void ReclaimCells();
    // Lays out cells already put into their slots (a restored board), with appearance delays.
    void AddSavedWords(BoardRect boardRect);
    // Closes empty columns and moves every cell to its new place.
    void updateBoard(BoardRect boardRect);
    float cellSize(BoardRect boardRect) const;

    // Candidate moves for the next word; fills `s` with their target cells, `ps` with weights.
    std::vector<WordMove> calcWordMoves(WordObject* word, std::vector<StackCell*>& s, std::vector<int>& ps);
    // Percentages of the weights (truncated, the last one topped up to 100), as running sums.
    static std::vector<int> moveSums(const std::vector<int>& weights);
    // Index of the move picked among the weights: the first running sum above Range(0, 100).
    int pickMove(const std::vector<int>& weights);

    void AddFirstWord(WordObject* word);
    void AddHorizontalWord(WordObject* word, StackCell* target);
    // type 1: a new column at the target (Vertical1); type 0: into the target's column (Vertical2).
    void AddVerticalWord(WordObject* word, StackCell* target, int type);

    int nonEmptyColumns() const { return maxcol() + 1; }

    // Keeps configured stack limits inside the grid (a broken configuration logs a warning).
    static void ClampLimits(int& maxColumns, int& maxRowCount);

  private:
    void placeNext(std::vector<pair>& pairs);
    void placeWord(WordObject* word);
    void movesAfterVertical(int n, std::vector<WordMove>& moves, std::vector<StackCell*>& s,
                            std::vector<int>& ps, const std::vector<int>& w);
    void movesAfterHorizontal(int n, std::vector<WordMove>& moves, std::vector<StackCell*>& s,
                              std::vector<int>& ps, const std::vector<int>& w);
    StackCell* horizontalProbe(int n) const;
    bool hasRoom(const StackCell* cell, int n) const;
    StackCell* bottomOfColumn(const StackCell* cell) const;
    StackCell* randomOf(const std::vector<StackCell*>& list) const;
    std::vector<int> weights(bool afterVertical) const;
    bool newMethod() const;
    // Places every cell; `draws`: whether each cell draws its appearance delay.
    void layout(BoardRect boardRect, bool draws, bool firstPosition, bool shuffle, bool fixedDelay);
};

}  // namespace tilefall
