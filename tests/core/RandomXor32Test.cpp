/*
 * Pins the generator's exact output, since the same state has to give the same sequence again.
 * Each Next replaces the state and returns it, so a test can set the state, draw once and compare
 * getState to prove that a single draw was used. Range and XX::random build on Next and keep its
 * signed-remainder behaviour, whose results can fall below the lower bound.
 */
#include "core/RandomXor32.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/XX.h"

namespace tilefall {
namespace {

TEST(RandomXor32Test, NextFromStateOneGivesTheRecordedSequence) {
    RandomXor32 r;
    r.setState(1);
    EXPECT_EQ(r.Next(), 0x233AB9B7u);
    EXPECT_EQ(r.Next(), 0xB5946957u);
    EXPECT_EQ(r.Next(), 0x46FAEC8Du);
    EXPECT_EQ(r.getState(), 0x46FAEC8Du);
}

TEST(RandomXor32Test, ZeroStateBecomesTheSeedOffset) {
    RandomXor32 r;
    r.setState(0);
    // The first draw from state 0 gives the offset itself, so zero is a usable start and doesn't
    // lock the generator at zero.
    EXPECT_EQ(r.Next(), RandomXor32::SEED_OFFSET);
}

TEST(RandomXor32Test, RangeTakesTheAbsoluteValueOfRemainderPlusMin) {
    RandomXor32 r;
    // The state before the draw; its Next is 0x233AB9B7 (positive) from 1, 0xB5946957 (negative
    // as a signed value) from 0x233AB9B7, 0x46FAEC8D from 0xB5946957.
    struct Case {
        std::uint32_t state;
        int aMin, aMax, expected;
    };
    // Each result is |remainder + aMin|, with the remainder taken by aMax - aMin and keeping the
    // sign of the draw. In the last case the draw is 1190849677, its remainder by 6 is 1, and 1 +
    // 3 = 4.
    const Case cases[] = {
        {1, 0, 100, 91},             // 591051191 rem 100
        {0x233AB9B7u, 0, 100, 5},    // -1248564905 rem 100 = -5 -> 5
        {0x233AB9B7u, 1, 4, 1},      // -2 + 1 = -1 -> 1
        {0x233AB9B7u, 5, 8, 3},      // -2 + 5 = 3: below aMin
        {0x233AB9B7u, -10, -2, 11},  // -1 - 10 = -11 -> 11
        {1, -50, 50, 41},
        {0xB5946957u, 3, 9, 4},
    };
    for (const Case& c : cases) {
        r.setState(c.state);
        EXPECT_EQ(r.Range(c.aMin, c.aMax), c.expected) << c.state << " " << c.aMin << " " << c.aMax;
    }
}

TEST(RandomXor32Test, EqualBoundsReturnMinAndStillDraw) {
    RandomXor32 r;
    r.setState(1);
    // The width is 0 here and a remainder by 0 is undefined, so this case can't go through the
    // usual formula. It must still advance the state, or every later draw would shift.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.getState(), 0x233AB9B7u);
}

TEST(RandomXor32Test, RangeBoundsOverManyDraws) {
    RandomXor32 r;
    r.setState(12345);
    bool sawZeroInOneToFour = false;
    for (int i = 0; i < 5000; i++) {
        const int a = r.Range(0, 100);
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 100);
        // The remainder by 3 runs from -2 to 2, so adding 1 gives -1..3 and the absolute value
        // 0..3; a 0 comes from remainder -1.
        const int b = r.Range(1, 4);
        EXPECT_GE(b, 0);
        EXPECT_LT(b, 4);
        sawZeroInOneToFour |= b == 0;
    }
    EXPECT_TRUE(sawZeroInOneToFour);
}

TEST(RandomXor32Test, ClockSeedNeverLeavesZero) {
    RandomXor32 r;
    EXPECT_NE(r.getState(), 0u);
    r.setRandomState();
    EXPECT_NE(r.getState(), 0u);
}

TEST(RandomXor32Test, EachGeneratorKeepsItsOwnSequence) {
    RandomXor32 board(1);
    RandomXor32 other(1);
    // If the state were shared, these five draws would move the board's sequence on.
    for (int i = 0; i < 5; i++) other.Next();
    EXPECT_EQ(board.Next(), 0x233AB9B7u);
    EXPECT_EQ(board.getState(), 0x233AB9B7u);
}

TEST(XXTest, RandomPicksIndexOfRangeOneToCountAndDrawsOnce) {
    RandomXor32 r;
    std::vector<int> cells{10, 11, 12, 13};
    r.setState(1);
    // From state 1 the draw is 591051191, its remainder by 3 is 2, and 2 + 1 = 3 picks the last
    // cell, 13.
    const int expected = cells[r.Range(1, 4)];
    r.setState(1);
    EXPECT_EQ(XX::random(r, cells), expected);
    EXPECT_EQ(r.getState(), 0x233AB9B7u);

    // One cell would index past the end: the cell itself, with the same single draw.
    std::vector<int> one{7};
    r.setState(1);
    EXPECT_EQ(XX::random(r, one), 7);
    EXPECT_EQ(r.getState(), 0x233AB9B7u);
    // With no cell to return, the call throws instead of indexing.
    std::vector<int> none;
    EXPECT_THROW(XX::random(r, none), std::invalid_argument);
}

}  // namespace
}  // namespace tilefall
