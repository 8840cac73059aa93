#include <gtest/gtest.h>

#include "board/TopBoardLayout.h"

namespace tilefall {
namespace {

struct LayoutCase {
    const char* name;
    std::vector<int> lengths;
    int width, minw, maxw;
    int wantSlot, wantLastLine;
    std::vector<int> wantLines;
};

class OrdinaryLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(OrdinaryLayoutTest, ChoosesSlotSizeAndLines) {
    const LayoutCase& c = GetParam();
    const auto r = TopBoardLayout::Ordinary(c.lengths, c.width, c.minw, c.maxw);
    EXPECT_EQ(r.tempw, c.wantSlot);
    EXPECT_EQ(r.linesCount, c.wantLastLine);
    EXPECT_FLOAT_EQ(r.height, (c.wantLastLine + 1) * (c.wantSlot + 10) + 30.f);
    ASSERT_EQ(r.placements.size(), c.wantLines.size());
    for (std::size_t i = 0; i < c.wantLines.size(); ++i) {
        EXPECT_EQ(r.placements[i].line, c.wantLines[i]) << "word " << i;
        EXPECT_FLOAT_EQ(r.placements[i].y, -c.wantLines[i] * (c.wantSlot + 10.f)) << "word " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrdinaryLayoutTest,
    testing::Values(
        // 80 and 75 need four lines; at 70, 315 + 385 = 700 still fits one line.
        LayoutCase{"ShrinksToThreeLines", {3, 3, 4, 5, 7}, 700, 40, 80, 70, 2, {0, 0, 1, 1, 2}},
        LayoutCase{"FitsAtMaximum", {3, 4}, 1080, 40, 80, 80, 0, {0, 0}},
        // Never reaches three lines: stops at the last size above the minimum.
        LayoutCase{"StopsAboveMinimum", {9, 9, 9, 9, 9}, 400, 40, 80, 45, 4, {0, 1, 2, 3, 4}},
        // Equal limits still lay the words out, at that size.
        LayoutCase{"EqualLimits", {3, 3, 3}, 450, 60, 60, 60, 1, {0, 0, 1}},
        // A word wider than the board stays on the first line instead of leaving it empty.
        LayoutCase{"TooWideFirstWord", {12, 3}, 500, 40, 50, 50, 1, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrdinaryLayoutTest, CentresEachLine) {
    const auto r = TopBoardLayout::Ordinary({3, 3, 4, 5, 7}, 700, 40, 80);
    // Line 0: two words of 3 letters: (700 - (35 + 6 * 70)) / 2.
    EXPECT_FLOAT_EQ(r.X(0), 122.5f);
    EXPECT_FLOAT_EQ(r.X(1), 122.5f + 245.f);
    // Line 2: one word of 7 letters.
    EXPECT_FLOAT_EQ(r.X(4), (700 - 490) * 0.5f);
}

}  // namespace
}  // namespace tilefall
