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

// The layout cases the board never meets with the shipped limits; the board tests cover the rest.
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
        // Equal limits still lay the words out, at that size.
        LayoutCase{"EqualLimits", {3, 3, 3}, 450, 60, 60, 60, 1, {0, 0, 1}},
        // A word wider than the board stays on the first line instead of leaving it empty.
        LayoutCase{"TooWideFirstWord", {12, 3}, 500, 40, 50, 50, 1, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tilefall
