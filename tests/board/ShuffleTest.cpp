// Shuffles on the real stack board: the board's own reshuffle when nothing can be read, and a
// shuffle that would give back the layout it started from.
#include <gtest/gtest.h>

#include "board/GridCell.h"
#include "engine/Log.h"
#include "tests/board/support/BoardFixture.h"

namespace tilefall::test {
namespace {

// Row 0: c a t p, row 1: o i x g. Only "cat" can be read; once it is found the rest stands as
// o i x p / g, where neither "ox" nor "pig" can be read.
const std::vector<SavedWord> kCatOxPig = {
    {"cat", false, {{0, 0}, {0, 1}, {0, 2}}},
    {"ox", false, {{1, 0}, {1, 2}}},
    {"pig", false, {{0, 3}, {1, 1}, {1, 3}}},
};

class ShuffleTest : public BoardFixture {};

TEST_F(ShuffleTest, AFoundWordThatLeavesNothingReadableReshufflesAndSaysSo) {
    Restore({"cat", "ox", "pig"}, kCatOxPig);
    EventSpy told(rig->events().autoShuffled);
    Settle();
    ASSERT_EQ(board().visibleWords.size(), 1u);
    Drag(At(0, 0), At(0, 2));
    EXPECT_EQ(told.raises.size(), 1u) << "the player sees the board change by itself";
    EXPECT_FALSE(board().visibleWords.empty());
    EXPECT_GE(board().autoReshufflesTotal, 1);
}

// Restored as o i x p / g: nothing readable, so the build reshuffles before anything is shown.
TEST_F(ShuffleTest, ABoardUnreadableBeforeItIsShownIsReshuffledQuietly) {
    const std::vector<SavedWord> unreadable = {
        {"ox", false, {{0, 0}, {0, 2}}},
        {"pig", false, {{0, 3}, {0, 1}, {1, 3}}},
    };
    Restore({"ox", "pig"}, unreadable);
    EventSpy after(rig->events().autoShuffled);
    EXPECT_FALSE(board().visibleWords.empty());
    EXPECT_GE(board().autoReshufflesTotal, 1);
    Settle();
    EXPECT_TRUE(after.raises.empty());
}

// One word left: every draw lays it along the bottom row, so no other layout exists.
TEST_F(ShuffleTest, AShuffleWithNoOtherLayoutIsRefusedAndLeavesBoardAndGeneratorAsTheyWere) {
    Restore({"cat"}, {{"cat", false, {{0, 0}, {0, 1}, {0, 2}}}});
    EventSpy used(rig->events().shuffleUsed);
    EventSpy available(rig->events().shuffleAvailable);
    Settle();
    ASSERT_FALSE(available.raises.empty());
    EXPECT_FALSE(*GameEvent::Arg<bool>(available.raises.back(), 0));
    EXPECT_FALSE(board().shuffleAvailable);
    const std::uint32_t state = rig->random().getState();
    StackCell* c = At(0, 0);
    engine::LogCapture log;
    rig->events().shuffle.Raise();
    EXPECT_TRUE(used.raises.empty()) << "nothing to pay for";
    EXPECT_EQ(rig->random().getState(), state);
    EXPECT_EQ(At(0, 0), c);
    EXPECT_EQ(c->gridCell, &board().grid->gridCells[0][0]);
    EXPECT_TRUE(log.Contains("Shuffle left out"));
}

}  // namespace
}  // namespace tilefall::test
