/*
 * Builds the letter board by placing words one by one into a fixed grid of linked slots, then
 * turning slots into screen positions. For each word it collects candidate moves with weights,
 * draws one and shifts existing cells to make room. Word choice, move choice and appearance delays
 * all draw from one shared generator, so the number and order of draws decide the board. Later
 * placements depend on lastWord, wordsCount and the column counts left by earlier ones. After
 * cells are removed, updateBoard closes empty columns and lays the rest out again without drawing.
 */
#include "board/MGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/StackCell.h"
#include "board/WordObject.h"
#include "core/RandomXor32.h"
#include "core/XX.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "engine/Log.h"
#include "level/Level.h"

namespace tilefall {

static_assert(MGrid::cols == static_cast<int>(Level::kMaxWordLetters),
              "the level loader refuses words wider than the widest grid");

namespace {
constexpr float kMaxCellWidth = 190.f;
constexpr float kDelayStep = 0.04f;
// Draws of 0 to 25 add no delay, so about a quarter of the cells appear together with the one
// before.
constexpr int kNoDelayBelow = 26;
}  // namespace

MGrid::MGrid(int maxColumns, int maxRowCount, const Gameplay_RemoteConfigData* remote, RandomXor32& random)
    : maxCols(maxColumns), maxRows(maxRowCount), remoteData(remote), generator(random) {
    // Slots keep raw pointers to each other and to this grid, so the grid must stay at one
    // address. Links past an edge are null, and the column operations use that to detect the
    // border.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            GridCell& g = gridCells[r][c];
            g.mGrid = this;
            g.row = r;
            g.col = c;
            g.Top = r + 1 < rows ? &gridCells[r + 1][c] : nullptr;
            g.Bottom = r > 0 ? &gridCells[r - 1][c] : nullptr;
            g.Right = c + 1 < cols ? &gridCells[r][c + 1] : nullptr;
            g.Left = c > 0 ? &gridCells[r][c - 1] : nullptr;
        }
    }
    if (!remoteData)
        engine::Log::Warning("Board generator has no gameplay configuration; every move is equally likely");
}

void MGrid::ClampLimits(int& maxColumns, int& maxRowCount) {
    // A column may grow a word's length past maxRows, and rows beyond it; leave room for both.
    const int columns = std::clamp(maxColumns, 1, cols / 2);
    // Both limits are capped at half the grid, and the results are written back to the caller's
    // variables: 40 columns by 1 row becomes 15 by 2.
    const int rowLimit = std::clamp(maxRowCount, 2, rows / 2);
    if (columns != maxColumns || rowLimit != maxRowCount)
        engine::Log::Warning("Stack limits " + std::to_string(maxColumns) + " x " +
                             std::to_string(maxRowCount) + " are outside the board grid; using " +
                             std::to_string(columns) + " x " + std::to_string(rowLimit));
    maxColumns = columns;
    maxRowCount = rowLimit;
}

// Top used row, or -1 for an empty grid. The count gives the row directly because columns have no
// holes.
int MGrid::maxrow() const {
    return *std::max_element(cellCounts_v.begin(), cellCounts_v.end()) - 1;
}

// Stops at the first empty column, so anything to the right of a gap is not seen. Gaps must be
// closed before layout; an empty grid gives -1.
int MGrid::maxcol() const {
    for (int c = 0; c < cols; ++c)
        if (cellCounts_v[c] == 0) return c - 1;
    return cols - 1;
}

// The largest square that fits both ways, up to the maximum: 5 columns and 4 rows on 900 by 600
// give 180 and 150, so 150. The checks against 0 avoid dividing by zero on an empty grid.
float MGrid::cellSize(BoardRect boardRect) const {
    float w = kMaxCellWidth;
    if (maxcol() >= 0) w = std::min(w, boardRect.width / static_cast<float>(maxcol() + 1));
    if (maxrow() >= 0) w = std::min(w, boardRect.height / static_cast<float>(maxrow() + 1));
    return w;
}

// ---- placing the words ----

void MGrid::AddWords(const std::vector<WordObject*>& words, BoardRect boardRect, bool shuffle) {
    PlaceWords(words);
    LayOutPlaced(boardRect, shuffle);
}

void MGrid::PlaceWords(const std::vector<WordObject*>& words) {
    std::vector<pair> pairs;
    pairs.reserve(words.size());
    // Lengths are stored once here, for the sorting and filtering in placeNext, which also erases
    // the word it places and so ends the loop below.
    for (std::size_t i = 0; i < words.size(); ++i)
        pairs.push_back({words[i], static_cast<int>(i), static_cast<int>(words[i]->Count())});
    while (!pairs.empty()) placeNext(pairs);
}

void MGrid::LayOutPlaced(BoardRect boardRect, bool shuffle) {
    layout(boardRect, true, !shuffle, shuffle, false);
}

// Must match layout() draw for draw: one Range(0, 100) for each filled slot within the same
// bounds. Otherwise the generator would be in a different state after a skipped layout than after
// a real one.
void MGrid::SkipLayoutDraws() {
    const int lastRow = maxrow();
    const int lastCol = maxcol();
    for (int r = 0; r <= lastRow; ++r)
        for (int c = 0; c <= lastCol; ++c)
            if (gridCells[r][c].cell) generator.Range(0, 100);
}

bool MGrid::SameLetters(const MGrid& other) const {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const StackCell* a = gridCells[r][c].cell;
            const StackCell* b = other.gridCells[r][c].cell;
            // Letter 0 stands for an empty slot, so a filled slot differs from an empty one unless
            // its letter is 0.
            if ((a ? a->letter : 0) != (b ? b->letter : 0)) return false;
        }
    }
    return true;
}

// Placing the same cells in another grid redirects only their gridCell pointers. This grid's slots
// and counts still hold the old arrangement, so the back links can be restored from them.
void MGrid::ReclaimCells() {
    for (auto& row : gridCells)
        for (GridCell& slot : row)
            if (slot.cell) slot.cell->gridCell = &slot;
}

void MGrid::placeNext(std::vector<pair>& pairs) {
    const int i = wordsCount;
    int j = 0;
    if (i == 0) {
        // Longest first, with equal lengths in their given order. The sorted order stays in pairs,
        // so later draws by index depend on it too.
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const pair& a, const pair& b) { return a.length > b.length; });
        // Draws from the longest third: 7 words give a bound of 2, so one of the two longest
        // starts the board.
        j = generator.Range(0, static_cast<int>(static_cast<float>(pairs.size()) / 3.f));
    } else if (i % 2 == 1) {
        j = generator.Range(0, static_cast<int>(pairs.size()));
    } else {
        // Every second word is preferably one no longer than the number of columns in use, which
        // gives it a chance to lie flat. If none is that short, the draw is over all remaining
        // words.
        const int l = nonEmptyColumns();
        std::vector<int> candidates;  // indexes into pairs, in list order
        for (std::size_t k = 0; k < pairs.size(); ++k)
            if (pairs[k].length <= l) candidates.push_back(static_cast<int>(k));
        if (candidates.empty())
            j = generator.Range(0, static_cast<int>(pairs.size()));
        else
            j = candidates[generator.Range(0, static_cast<int>(candidates.size()))];
    }
    // Read before the erase, which shifts the later entries down.
    WordObject* word = pairs[j].word;
    pairs.erase(pairs.begin() + j);
    placeWord(word);
    ++wordsCount;
}

void MGrid::placeWord(WordObject* word) {
    // lastWord is still null if the first word was refused as too wide; the next word then starts
    // the board in its place.
    if (wordsCount == 0 || !lastWord) {
        AddFirstWord(word);
        return;
    }
    std::vector<StackCell*> targets;
    std::vector<int> weightsOfMoves;
    // moves, targets and weightsOfMoves are parallel, so one index picks from all three. The
    // candidate functions add a fallback when nothing fits, so there is at least one entry to
    // pick.
    const std::vector<WordMove> moves = calcWordMoves(word, targets, weightsOfMoves);
    const int pick = pickMove(weightsOfMoves);
    switch (moves[pick]) {
        case WordMove::Horizontal:
            AddHorizontalWord(word, targets[pick]);
            break;
        case WordMove::Vertical1:
            AddVerticalWord(word, targets[pick], 1);
            break;
        case WordMove::Vertical2:
            AddVerticalWord(word, targets[pick], 0);
            break;
    }
}

std::vector<int> MGrid::moveSums(const std::vector<int>& weightsOfMoves) {
    const std::size_t n = weightsOfMoves.size();
    std::vector<int> p(n);
    if (n == 0) return p;
    long long total = 0;
    // Negative weights count as 0, and the wide total keeps large weights from overflowing the
    // sum.
    for (int w : weightsOfMoves) total += std::max(w, 0);
    if (total <= 0) {
        // Unusable weights: every candidate equally likely.
        engine::Log::Warning("Board move weights sum to " + std::to_string(total) + "; using equal weights");
        for (std::size_t k = 0; k < n; ++k) p[k] = static_cast<int>(100 / n);
    } else {
        const float s = static_cast<float>(total);
        for (std::size_t k = 0; k < n; ++k)
            p[k] = static_cast<int>(std::trunc(static_cast<double>(std::max(weightsOfMoves[k], 0)) * 100.0 /
                                               static_cast<double>(s)));
    }
    int sum = 0;
    for (int v : p) sum += v;
    // Truncation can leave the percentages short of 100, and the last candidate takes the rest.
    // Weights 1, 1, 1 give 33, 33, 33, then 33, 33, 34, and running sums 33, 66, 100.
    p[n - 1] += 100 - sum;
    for (std::size_t k = 1; k < n; ++k) p[k] += p[k - 1];
    return p;
}

int MGrid::pickMove(const std::vector<int>& weightsOfMoves) {
    const std::vector<int> sums = moveSums(weightsOfMoves);
    const int d = generator.Range(0, 100);
    // With sums 33, 66, 100, a draw of 32 picks the first move, 33 the second and 66 the third. A
    // zero weight before the last repeats the sum before it and is not picked.
    for (std::size_t k = 0; k < sums.size(); ++k)
        if (sums[k] > d) return static_cast<int>(k);
    return static_cast<int>(sums.size()) - 1;
}

std::vector<int> MGrid::weights(bool afterVertical) const {
    // One weight for each candidate kind, in the order movesAfterVertical and movesAfterHorizontal
    // use them. Their fixed indexes rely on the padding below.
    const std::size_t needed = afterVertical ? 4 : 3;
    // Without a configuration every candidate move is equally likely (warned at construction).
    if (!remoteData) return std::vector<int>(needed, 1);
    std::vector<int> w =
        afterVertical ? remoteData->moveProbabilities_LastVer() : remoteData->moveProbabilities_LastHor();
    if (w.size() < needed) {
        engine::Log::Warning(std::string("Board move weights after a ") +
                             (afterVertical ? "vertical" : "horizontal") + " word have " +
                             std::to_string(w.size()) + " entries; missing ones count 0");
        w.resize(needed, 0);
    }
    return w;
}

bool MGrid::newMethod() const {
    return remoteData && remoteData->newMethod();
}

bool MGrid::hasRoom(const StackCell* cell, int n) const {
    // The bound is strict: with maxRows 13 and a word of 5, a column of 7 has room but one of 8
    // does not. A cell outside the grid has no room.
    return cell->gridCell && cell->gridCell->ColumnCount() + n < maxRows;
}

StackCell* MGrid::bottomOfColumn(const StackCell* cell) const {
    return gridCells[0][cell->col()].cell;
}

// The list must not be empty, since a short list falls through to front().
StackCell* MGrid::randomOf(const std::vector<StackCell*>& list) const {
    if (list.size() >= 2) return XX::random(generator, list);
    // A one-letter word has no second cell: keep the draw, take the only cell.
    generator.Range(1, static_cast<int>(list.size()));
    return list.front();
}

// Needs lastWord, whose orientation selects both the weights and the candidate rules. The output
// lists are cleared first, so their old contents do not matter.
std::vector<WordMove> MGrid::calcWordMoves(WordObject* word, std::vector<StackCell*>& s,
                                           std::vector<int>& ps) {
    std::vector<WordMove> moves;
    s.clear();
    ps.clear();
    const int n = static_cast<int>(word->Count());
    const bool afterVertical = lastWord->orientation == WordOrientation::Vertical;
    const std::vector<int> w = weights(afterVertical);
    if (afterVertical)
        movesAfterVertical(n, moves, s, ps, w);
    else
        movesAfterHorizontal(n, moves, s, ps, w);
    return moves;
}

StackCell* MGrid::horizontalProbe(int n) const {
    const std::vector<StackCell*>& last = lastWord->cells;
    if (newMethod()) {
        std::vector<StackCell*> fitting;
        // Keeps cells of the last word whose surrounding run is wide enough for n letters. A draw
        // is taken only when some cell fits; otherwise the second cell is used, or the first of a
        // one-letter word.
        for (StackCell* c : last)
            if (c->gridCell && c->gridCell->segment() >= n) fitting.push_back(c);
        if (!fitting.empty()) return fitting[generator.Range(0, static_cast<int>(fitting.size()))];
    }
    return last.size() > 1 ? last[1] : last.front();
}

// Candidates draw their targets while being collected, even if another move is picked later.
// Reordering these blocks, or skipping one, would change every later draw.
void MGrid::movesAfterVertical(int n, std::vector<WordMove>& moves, std::vector<StackCell*>& s,
                               std::vector<int>& ps, const std::vector<int>& w) {
    const std::vector<StackCell*>& last = lastWord->cells;
    // Horizontal, resting on the run around a cell of the last word.
    StackCell* x = horizontalProbe(n);
    StackCell* leftCell = nullptr;
    const int b = x->gridCell ? x->gridCell->segment(leftCell) : 0;
    if (b >= n && leftCell) {
        const int l = leftCell->col();
        // c and e are the first and last start columns that keep the word inside the run and
        // across x's column. For a run over columns 2 to 7, x in column 5 and n = 4, c is 2 and e
        // is 4, so the word covers 2 to 5 at one end and 4 to 7 at the other.
        const int c = std::max(l, x->col() - n + 1);
        const int e = std::min(b + l - n, x->col());
        const int start = c + generator.Range(0, e - c + 1);
        moves.push_back(WordMove::Horizontal);
        // The target is the cell under the word's first letter; AddHorizontalWord starts in the
        // slot above it.
        s.push_back(gridCells[leftCell->row()][start].cell);
        ps.push_back(w[0]);
    }
    // Vertical2 into the last word.
    if (std::any_of(last.begin(), last.end(), [&](const StackCell* c) { return hasRoom(c, n); })) {
        moves.push_back(WordMove::Vertical2);
        // A random cell of the last word sets the height at which the new word splits that column.
        s.push_back(randomOf(last));
        ps.push_back(w[1]);
    }
    // Vertical1, a new column.
    if (nonEmptyColumns() < maxCols) {
        moves.push_back(WordMove::Vertical1);
        // Drawing among all cells makes tall columns likelier. The bottom cell is the target
        // because the shift right must take the whole column.
        s.push_back(bottomOfColumn(randomOf(cells)));
        ps.push_back(w[2]);
    }
    // Vertical2 anywhere with room.
    auto roomy = std::find_if(cells.begin(), cells.end(), [&](const StackCell* c) { return hasRoom(c, n); });
    if (roomy != cells.end()) {
        moves.push_back(WordMove::Vertical2);
        s.push_back(*roomy);
        ps.push_back(w[3]);
    }
    // Nothing fits the limits, so a new column is opened even past maxCols. As the sole candidate
    // it is certain to be picked.
    if (moves.empty()) {
        moves.push_back(WordMove::Vertical1);
        s.push_back(bottomOfColumn(randomOf(cells)));
        ps.push_back(100);
    }
}

// Offers no horizontal move, so flat words do not follow each other. Both Vertical2 targets are
// column bottoms, so the new word goes in beneath the whole column.
void MGrid::movesAfterHorizontal(int n, std::vector<WordMove>& moves, std::vector<StackCell*>& s,
                                 std::vector<int>& ps, const std::vector<int>& w) {
    const std::vector<StackCell*>& last = lastWord->cells;
    if (nonEmptyColumns() < maxCols) {
        moves.push_back(WordMove::Vertical1);
        s.push_back(bottomOfColumn(randomOf(last)));
        ps.push_back(w[0]);
    }
    auto roomyLast =
        std::find_if(last.begin(), last.end(), [&](const StackCell* c) { return hasRoom(c, n); });
    if (roomyLast != last.end()) {
        moves.push_back(WordMove::Vertical2);
        s.push_back(bottomOfColumn(*roomyLast));
        ps.push_back(w[1]);
    }
    auto roomy = std::find_if(cells.begin(), cells.end(), [&](const StackCell* c) { return hasRoom(c, n); });
    if (roomy != cells.end()) {
        moves.push_back(WordMove::Vertical2);
        s.push_back(bottomOfColumn(*roomy));
        ps.push_back(w[2]);
    }
    if (moves.empty()) {
        moves.push_back(WordMove::Vertical1);
        s.push_back(bottomOfColumn(randomOf(last)));
        ps.push_back(100);
    }
}

// ---- placements ----

void MGrid::AddFirstWord(WordObject* word) {
    word->orientation = WordOrientation::Horizontal;
    // A refused word leaves lastWord and the slots untouched.
    if (word->cells.size() > static_cast<std::size_t>(cols)) {
        engine::Log::Error("Board grid is too narrow; \"" + word->stackWord + "\" has " +
                           std::to_string(word->cells.size()) + " letters, the grid " + std::to_string(cols) +
                           " columns");
        return;
    }
    for (std::size_t k = 0; k < word->cells.size(); ++k) {
        gridCells[0][k].putCell(word->cells[k]);
        cells.push_back(word->cells[k]);
    }
    lastWord = word;
}

void MGrid::AddHorizontalWord(WordObject* word, StackCell* target) {
    word->orientation = WordOrientation::Horizontal;
    GridCell* first = target->gridCell->Top;
    const std::size_t n = word->cells.size();
    GridCell* slot = first;
    // All columns are lifted before any letter is put in, because putCell overwrites the slot.
    // Lifting leaves the counts alone and putCell adds one: a column of 3 with a letter inserted
    // at row 1 moves rows 1 and 2 to 2 and 3, and ends with 4.
    for (std::size_t k = 0; k < n && slot; ++k, slot = slot->Right) slot->MoveColumnTop(1);
    slot = first;
    for (std::size_t k = 0; k < n && slot; ++k, slot = slot->Right) {
        slot->putCell(word->cells[k]);
        cells.push_back(word->cells[k]);
    }
    lastWord = word;
}

void MGrid::AddVerticalWord(WordObject* word, StackCell* target, int type) {
    word->orientation = WordOrientation::Vertical;
    // The slot is kept, not the cell: the shift below moves the target cell away, while the word
    // must go where it stood.
    GridCell* base = target->gridCell;
    const int n = static_cast<int>(word->cells.size());
    // At the grid's edge a new column cannot open: the word goes into the target's column instead.
    const bool room = (type == 1 && base->MoveColumnRight()) || base->MoveColumnTop(n);
    if (!room) {
        engine::Log::Error("Board grid is full; \"" + word->stackWord + "\" cannot be placed");
        return;
    }
    // Fills upwards from base, so the word's first cell is lowest. For 4 letters at row 2 of a
    // column of 5, rows 2 to 4 have moved to 6 to 8 and the word takes 2 to 5.
    for (int k = 0; k < n; ++k) {
        GridCell* slot = base->TopCell(k);
        if (!slot) break;
        slot->putCell(word->cells[k]);
        cells.push_back(word->cells[k]);
    }
    lastWord = word;
}

// ---- layout ----

void MGrid::AddSavedWords(BoardRect boardRect) {
    layout(boardRect, true, true, false, false);
}

void MGrid::updateBoard(BoardRect boardRect) {
    // Going right to left closes gaps of several columns: with counts 3, 0, 0, 2, the last column
    // moves to 2 and then to 1. Starting at cols - 2 keeps i + 1 inside the grid.
    for (int i = cols - 2; i >= 0; --i)
        if (cellCounts_v[i] == 0 && cellCounts_v[i + 1] != 0) gridCells[0][i + 1].MoveColumnLeft();
    layout(boardRect, false, false, false, true);
}

void MGrid::layout(BoardRect boardRect, bool draws, bool firstPosition, bool shuffle, bool fixedDelay) {
    const float cellWidth = cellSize(boardRect);
    const int lastRow = maxrow();
    const int lastCol = maxcol();
    // Centres the used columns: 5 columns of 150 on a width of 900 start at 75.
    const float left = (boardRect.width - cellWidth * static_cast<float>(lastCol + 1)) / 2.f;
    float delay = 0.f;
    for (int r = 0; r <= lastRow; ++r) {
        for (int c = 0; c <= lastCol; ++c) {
            StackCell* cell = gridCells[r][c].cell;
            if (!cell) continue;
            const engine::Vec2 position{left + cellWidth * static_cast<float>(c),
                                        cellWidth * static_cast<float>(r)};
            // Taken before this cell's own draw, which therefore delays only the cells after it.
            // Draws of 10, 50 and 80 give delays 0, 0 and 0.04, and the next row starts at 0.12.
            const float own = fixedDelay ? 1.0f : (shuffle ? 0.f : delay);
            // The draw is made in a shuffle too, although the delay is then unused, so the count
            // still matches SkipLayoutDraws.
            if (draws && generator.Range(0, 100) >= kNoDelayBelow) delay += kDelayStep;
            cell->setSizeAndPosition(position, cellWidth, firstPosition, own, shuffle);
        }
        delay += kDelayStep;
    }
}

}  // namespace tilefall
