// The board generator and the board model: column operations, move choice, placements, layout.
#include <gtest/gtest.h>

#include "board/GridCell.h"
#include "board/MGrid.h"
#include "board/StackCell.h"
#include "board/WordObject.h"
#include "board/WordObjectArray.h"
#include "core/RandomXor32.h"
#include "engine/Log.h"
#include "tests/board/support/BoardFixture.h"

namespace tilefall::test {
namespace {

class GeneratorTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        rig = std::make_unique<StackBoardRig>(MGrid::BoardRect{1000, 1000}, &gameplay, 1);
        rig->Step();  // the scene is live
        grid = std::make_unique<MGrid>(8, 11, &gameplay, rig->random());
    }
    void TearDown() override {
        words.clear();
        grid.reset();
        BoardFixture::TearDown();
    }
    StackCell* NewCell(char16_t letter) {
        return StackCell::Create(rig->cellTemplate(), &rig->boardObject(), letter, nullptr, index++);
    }
    // Puts a column of cells (bottom up) into the grid.
    void Column(int col, const std::u16string& letters) {
        for (std::size_t r = 0; r < letters.size(); ++r) grid->gridCells[r][col].putCell(NewCell(letters[r]));
    }
    // A word laid in order (saved, not reversed), which still draws once.
    WordObject* Word(const std::string& text) {
        words.push_back(std::make_unique<WordObject>(&rig->boardObject(), text, text, rig->cellTemplate(),
                                                     nullptr, rig->random(), index, true, false));
        return words.back().get();
    }
    char16_t LetterAt(int row, int col) const {
        const StackCell* c = grid->gridCells[row][col].cell;
        return c ? c->letter : u'.';
    }

    std::unique_ptr<MGrid> grid;
    std::vector<std::unique_ptr<WordObject>> words;
    int index = 0;
};

// ---- column operations ----

TEST_F(GeneratorTest, SegmentIsTheSupportedRunWhoseColumnsHaveRoom) {
    grid->maxRows = 3;  // a column of 4 cells is full
    Column(0, u"a");
    Column(1, u"b");
    Column(2, u"cdef");
    Column(3, u"g");
    struct Case {
        int row, col, width;
        char16_t left;  // letter of leftCell, '.' for none
    };
    const Case cases[] = {
        {1, 0, 2, u'a'},  // stops at the full column 2
        {0, 1, 2, u'a'},  // row 0 measures the slot above
        {1, 2, 0, u'.'},  // a full column has no segment
        {1, 3, 1, u'g'},  // nothing to the right rests on a cell; the full column stops the left run
        {2, 0, 1, u'.'},  // no cell under the slot
    };
    for (const Case& c : cases) {
        StackCell* leftCell = nullptr;
        EXPECT_EQ(grid->gridCells[c.row][c.col].segment(leftCell), c.width) << c.row << "," << c.col;
        EXPECT_EQ(leftCell ? leftCell->letter : u'.', c.left) << c.row << "," << c.col;
    }
}

TEST_F(GeneratorTest, RemovingACellLetsTheColumnFall) {
    Column(0, u"abc");
    StackCell* b = grid->gridCells[1][0].cell;
    grid->gridCells[1][0].RemoveCell();
    EXPECT_EQ(grid->cellCounts_v[0], 2);
    EXPECT_EQ(LetterAt(0, 0), u'a');
    EXPECT_EQ(LetterAt(1, 0), u'c');
    EXPECT_EQ(LetterAt(2, 0), u'.');
    EXPECT_EQ(grid->gridCells[1][0].cell->gridCell, &grid->gridCells[1][0]);
    EXPECT_EQ(b->gridCell, nullptr);
}

TEST_F(GeneratorTest, MoveColumnRightOpensAnEmptyColumn) {
    Column(0, u"a");
    Column(1, u"bc");
    Column(2, u"d");
    ASSERT_TRUE(grid->gridCells[0][1].MoveColumnRight());
    EXPECT_EQ(grid->cellCounts_v[1], 0);
    EXPECT_EQ(grid->cellCounts_v[2], 2);
    EXPECT_EQ(grid->cellCounts_v[3], 1);
    EXPECT_EQ(LetterAt(1, 2), u'c');
    EXPECT_EQ(LetterAt(0, 3), u'd');
    EXPECT_EQ(grid->gridCells[1][2].cell->col(), 2);
}

TEST_F(GeneratorTest, AMiddleColumnThatEmptiesIsClosed) {
    Column(0, u"ab");
    Column(1, u"c");
    Column(2, u"de");
    Column(3, u"f");
    grid->gridCells[0][1].RemoveCell();
    grid->updateBoard({1000, 1000});
    EXPECT_EQ((std::array<int, 4>{grid->cellCounts_v[0], grid->cellCounts_v[1], grid->cellCounts_v[2],
                                  grid->cellCounts_v[3]}),
              (std::array<int, 4>{2, 2, 1, 0}));
    EXPECT_EQ(LetterAt(0, 1), u'd');
    EXPECT_EQ(LetterAt(1, 1), u'e');
    EXPECT_EQ(LetterAt(0, 2), u'f');
    EXPECT_EQ(grid->gridCells[1][1].cell->col(), 1);
    // Re-laid without draws, with delay 1, from where the cells are.
    const StackCell* e = grid->gridCells[1][1].cell;
    EXPECT_FLOAT_EQ(e->delay, 1.f);
    // Three columns, two rows: the cap of 190 wins; the columns are centred.
    EXPECT_FLOAT_EQ(e->endPosition.x, (1000.f - 3 * 190.f) / 2 + 190.f);
    EXPECT_FLOAT_EQ(e->endPosition.y, 190.f);
}

// ---- layout ----

TEST_F(GeneratorTest, OneColumnOfFiveOnASixHundredByFourHundredBoard) {
    Column(0, u"abcde");
    EXPECT_FLOAT_EQ(grid->cellSize({600, 400}), 80.f);
    grid->AddSavedWords({600, 400});
    for (int r = 0; r < 5; ++r) {
        const StackCell* c = grid->gridCells[r][0].cell;
        EXPECT_FLOAT_EQ(c->endPosition.x, 260.f);
        EXPECT_FLOAT_EQ(c->endPosition.y, 80.f * static_cast<float>(r));
        EXPECT_FLOAT_EQ(c->startPosition.y, 80.f * static_cast<float>(r) + 3000.f);  // falls in from above
    }
}

TEST_F(GeneratorTest, AppearanceDelaysGrowWithTheDrawsAndPerRow) {
    Column(0, u"ab");
    Column(1, u"c");
    // Draws of the three cells, in layout order: (0,0), (0,1), (1,0).
    rig->random().setState(99);
    std::vector<int> draws;
    for (int i = 0; i < 3; ++i) draws.push_back(rig->random().Range(0, 100));
    rig->random().setState(99);
    grid->AddSavedWords({1000, 1000});
    const float step = 0.04f;
    const float d00 = 0.f;
    const float d01 = d00 + (draws[0] < 26 ? 0.f : step);
    const float d10 = d01 + (draws[1] < 26 ? 0.f : step) + step;
    EXPECT_FLOAT_EQ(grid->gridCells[0][0].cell->delay, d00);
    EXPECT_FLOAT_EQ(grid->gridCells[0][1].cell->delay, d01);
    EXPECT_FLOAT_EQ(grid->gridCells[1][0].cell->delay, d10);
}

// ---- choosing and placing ----

TEST_F(GeneratorTest, MoveWeightsBecomeWholePercentsAddingUpTo100) {
    EXPECT_EQ(MGrid::moveSums({10, 10, 10}), (std::vector<int>{33, 66, 100}));
    EXPECT_EQ(MGrid::moveSums({40, 40, 20}), (std::vector<int>{40, 80, 100}));
    EXPECT_EQ(MGrid::moveSums({1, 2}), (std::vector<int>{33, 100}));
    EXPECT_EQ(MGrid::moveSums({100}), (std::vector<int>{100}));
    engine::LogCapture log;
    EXPECT_EQ(MGrid::moveSums({0, 0}), (std::vector<int>{50, 100}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "weights sum to 0"));
}

TEST_F(GeneratorTest, ATwoWordLevelLaysTheLongerWordFirstAlongTheBottom) {
    WordObject* de = Word("de");
    WordObject* abc = Word("abc");
    const std::uint32_t seed = 4242;
    rig->random().setState(seed);
    grid->AddWords({de, abc}, {1000, 1000}, false);
    EXPECT_EQ(abc->orientation, WordOrientation::Horizontal);
    // abc was placed first: still in row 0, in order, unless the second word lifted a cell.
    EXPECT_EQ(grid->cellCounts_v[0] + grid->cellCounts_v[1] + grid->cellCounts_v[2] + grid->cellCounts_v[3] +
                  grid->cellCounts_v[4],
              5);
    EXPECT_EQ(de->orientation, WordOrientation::Vertical);  // no horizontal move after a horizontal word
    // Draws: first pick (Range(0, 0)), second pick, the Vertical1 cell, the move, five delays.
    std::uint32_t s = seed;
    for (int i = 0; i < 9; ++i) s = RandomXor32::Step(s);
    EXPECT_EQ(rig->random().getState(), s);
}

TEST_F(GeneratorTest, AfterAHorizontalWordTheMovesAreVerticalOnly) {
    WordObject* abc = Word("abc");
    WordObject* de = Word("de");
    grid->AddFirstWord(abc);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(abc->cells[k]->gridCell, &grid->gridCells[0][k]);
    std::vector<StackCell*> targets;
    std::vector<int> weights;
    const auto moves = grid->calcWordMoves(de, targets, weights);
    EXPECT_EQ(moves, (std::vector<WordMove>{WordMove::Vertical1, WordMove::Vertical2, WordMove::Vertical2}));
    EXPECT_EQ(weights, (std::vector<int>{50, 30, 20}));  // level 1 uses the early-level weights
    EXPECT_EQ(targets[1], abc->cells[0]);                // bottom of the last word's first roomy column
    EXPECT_EQ(targets[2], abc->cells[0]);
}

// A first word wider than the grid is refused with an error instead of writing past the last
// column; a grid built without a configuration still offers every move, equally weighted.
TEST_F(GeneratorTest, AFirstWordWiderThanTheGridIsRefusedAndNoConfigurationMeansEqualWeights) {
    engine::LogCapture log;
    WordObject* wide = Word(std::string(MGrid::cols + 1, 'a'));
    grid->AddFirstWord(wide);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has 31 letters, the grid 30 columns"));
    EXPECT_TRUE(grid->cells.empty());
    for (int c = 0; c < MGrid::cols; ++c) EXPECT_EQ(grid->gridCells[0][c].cell, nullptr);

    MGrid bare(8, 11, nullptr, rig->random());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no gameplay configuration"));
    WordObject* abc = Word("abc");
    bare.AddFirstWord(abc);
    std::vector<StackCell*> targets;
    std::vector<int> weights;
    const auto moves = bare.calcWordMoves(Word("de"), targets, weights);
    EXPECT_EQ(moves.size(), 3u);
    EXPECT_EQ(weights, (std::vector<int>{1, 1, 1}));
}

TEST_F(GeneratorTest, WithNewMethodOffTheHorizontalMoveProbesTheSecondCell) {
    // Column 0: a, then the vertical word xyz from row 1, then e; columns 1 and 2 one cell each.
    Column(0, u"ae");
    Column(1, u"b");
    Column(2, u"c");
    WordObject* xyz = Word("xyz");
    grid->AddVerticalWord(xyz, grid->gridCells[1][0].cell, 0);
    ASSERT_EQ(LetterAt(1, 0), u'x');
    ASSERT_EQ(LetterAt(4, 0), u'e');
    WordObject* pq = Word("pq");
    // x (row 1) rests on a with b and c beside: a run of 3. y (row 2) has nothing beside it.
    for (bool newMethod : {false, true}) {
        Gameplay_Remote g = DefaultGameplay();
        g.newMethod = newMethod;
        gameplay.SetData(g);
        std::vector<StackCell*> targets;
        std::vector<int> weights;
        const auto moves = grid->calcWordMoves(pq, targets, weights);
        const bool horizontal = std::find(moves.begin(), moves.end(), WordMove::Horizontal) != moves.end();
        EXPECT_EQ(horizontal, newMethod) << "newMethod " << newMethod;
        if (horizontal) {
            EXPECT_EQ(targets[0]->row(), 0);  // the word goes into row 1, on top of row 0
            EXPECT_LE(targets[0]->col(), 1);
        }
    }
}

TEST_F(GeneratorTest, AHorizontalWordLiftsTheColumnsItIsInsertedInto) {
    Column(0, u"ab");
    Column(1, u"cd");
    WordObject* xy = Word("xy");
    grid->AddHorizontalWord(xy, grid->gridCells[0][0].cell);
    EXPECT_EQ(LetterAt(1, 0), u'x');
    EXPECT_EQ(LetterAt(1, 1), u'y');
    EXPECT_EQ(LetterAt(2, 0), u'b');
    EXPECT_EQ(LetterAt(2, 1), u'd');
    EXPECT_EQ(grid->cellCounts_v[0], 3);
    EXPECT_EQ(xy->orientation, WordOrientation::Horizontal);
    EXPECT_EQ(grid->lastWord, xy);
}

// ---- words ----

TEST_F(GeneratorTest, ANewWordIsReversedForDraws0To50) {
    // From state 1 the draws are 91, then 5.
    rig->random().setState(1);
    WordObject forward(&rig->boardObject(), "abc", "abc", rig->cellTemplate(), nullptr, rig->random(), index,
                       false, false);
    WordObject backward(&rig->boardObject(), "abc", "abc", rig->cellTemplate(), nullptr, rig->random(), index,
                        false, false);
    EXPECT_FALSE(forward.reversed);
    EXPECT_EQ(forward.cells[0]->letter, u'a');
    EXPECT_TRUE(backward.reversed);
    EXPECT_EQ(backward.cells[0]->letter, u'c');
    EXPECT_EQ(backward.cells[2]->index, 5);  // running index across words
}

TEST_F(GeneratorTest, ShuffleOrdersLongestFirstAndKeepsTiesInOrder) {
    Level level;
    WordObjectArray array(&rig->boardObject(), {1000, 1000}, &level, grid.get(), rig->cellTemplate(),
                          nullptr);
    for (const char* w : {"abc", "abcde", "xyz", "vwxyz"})
        array.Add(std::make_unique<WordObject>(&rig->boardObject(), w, w, rig->cellTemplate(), nullptr,
                                               rig->random(), index, true, false));
    array.shuffle();
    std::vector<std::string> order;
    for (const WordObject* w : array) order.push_back(w->stackWord);
    EXPECT_EQ(order, (std::vector<std::string>{"abcde", "vwxyz", "abc", "xyz"}));
}

}  // namespace
}  // namespace tilefall::test
