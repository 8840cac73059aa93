#include <gtest/gtest.h>

#include <deque>

#include "board/AnimatedLetter.h"
#include "board/GridCell.h"
#include "board/StackCell.h"
#include "engine/Text.h"
#include "tests/board/TopBoardScene.h"

namespace tilefall::test {
namespace {

// Points raised by a word's row, as the tournament counter hears them.
struct PointsRecorder {
    std::vector<std::pair<const engine::RectTransform*, int>> raises;
    void OnAddPoints(const engine::RectTransform* from, int count) { raises.emplace_back(from, count); }
};

class TopWordFound : public testing::Test {
  protected:
    void SetUp() override {
        p.events.addPoints.AddListener(AddPointsEvent::Listener::Make<&PointsRecorder::OnAddPoints>(&points));
        letterParent = p.engine.scenes().GetActiveScene().CreateObject("AnimatedLetters", p.canvas);
        cellTemplate = StackCell::MakeTemplate(&p.uiColor);
    }
    // Cells spelling `word` from (row, col) along (dRow, dCol), in selection order.
    std::vector<StackCell*> Cells(const std::u16string& word, int row, int col, int dRow, int dCol) {
        std::vector<StackCell*> cells;
        for (std::size_t i = 0; i < word.size(); ++i) {
            StackCell* cell =
                StackCell::Create(cellTemplate.get(), p.canvas, word[i], nullptr, static_cast<int>(i));
            GridCell& slot = slots.emplace_back();
            slot.row = row + dRow * static_cast<int>(i);
            slot.col = col + dCol * static_cast<int>(i);
            cell->gridCell = &slot;
            cell->cellw = 100.f;
            cell->rectTransform().SetAnchoredPosition({100.f * slot.col, 100.f * slot.row});
            cells.push_back(cell);
        }
        return cells;
    }
    void Found(const std::string& word, const std::vector<StackCell*>& cells) {
        p.events.wordFounded.Raise({word, &cells, letterParent});
    }

    std::unique_ptr<PoolTemplate> cellTemplate;  // outlives the engine and the pool it feeds
    TopBoardProcess p{std::make_shared<engine::MemoryPreferences>()};
    PointsRecorder points;
    engine::GameObject* letterParent = nullptr;
    std::deque<GridCell> slots;
};

TEST_F(TopWordFound, LettersRevealAsTheyLandThenTheWordAndAPoint) {
    p.Build({"cat", "horse"});
    const auto cells = Cells(u"horse", 0, 1, 0, 1);
    Found("horse", cells);
    EXPECT_EQ(p.Shown("horse"), ".....");
    std::vector<std::string> seen;
    for (int frame = 0; frame < 120; ++frame) {
        p.engine.Step(0.01);
        if (seen.empty() || seen.back() != p.Shown("horse")) seen.push_back(p.Shown("horse"));
    }
    // One letter after another, in reading order (the letters leave 0.05 s apart).
    EXPECT_EQ(seen, (std::vector<std::string>{".....", "*....", "**...", "***..", "****.", "*****"}));
    TopWordController& horse = *p.Word("horse");
    EXPECT_FALSE(horse.wordObject->activeSelf());  // 0.4 s after the last landing
    EXPECT_TRUE(points.raises.empty());
    p.engine.RunFor(0.45, 0.01);
    EXPECT_TRUE(horse.wordObject->activeSelf());
    EXPECT_TRUE(points.raises.empty());  // 0.6 s later still
    p.engine.RunFor(0.65, 0.01);
    ASSERT_EQ(points.raises.size(), 1u);
    EXPECT_EQ(points.raises[0].first, &horse.rectTransform());
    EXPECT_EQ(points.raises[0].second, 1);
    EXPECT_EQ(p.Shown("cat"), "...");  // other words do not react
}

TEST_F(TopWordFound, AWordReadDownwardFillsItsSlotsInReadingOrder) {
    p.Build({"cat", "dog"});
    // Selected top to bottom: c at row 2, a at 1, t at 0. The bottom cell leaves first.
    const auto cells = Cells(u"cat", 2, 0, -1, 0);
    Found("cat", cells);
    p.engine.Step(0.01);
    TopWordController& cat = *p.Word("cat");
    std::vector<int> landedSlot;
    ASSERT_EQ(cat.animatedLetters.size(), 3u);
    for (auto& letter : cat.animatedLetters) landedSlot.push_back(letter->letterIndex);
    // Launch order t, a, c; each carries the slot of its own letter.
    EXPECT_EQ(landedSlot, (std::vector<int>{cat.SlotOfLetter(2), cat.SlotOfLetter(1), cat.SlotOfLetter(0)}));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(cat.animatedLetters[i]->letterText->text(), std::string(1, "tac"[i]));
}

TEST_F(TopWordFound, TwoWordsFoundInQuickSuccessionBothComplete) {
    p.Build({"cat", "horse"});
    const auto horseCells = Cells(u"horse", 0, 0, 0, 1);
    const auto catCells = Cells(u"cat", 1, 0, 0, 1);
    Found("horse", horseCells);
    p.engine.RunFor(0.2, 0.01);  // horse's letters still in flight
    Found("cat", catCells);
    p.engine.RunFor(3.0, 0.01);
    EXPECT_EQ(p.Shown("horse"), "*****");
    EXPECT_EQ(p.Shown("cat"), "***");
    EXPECT_TRUE(p.Word("horse")->wordObject->activeSelf());
    EXPECT_TRUE(p.Word("cat")->wordObject->activeSelf());
    EXPECT_EQ(points.raises.size(), 2u);
}

TEST_F(TopWordFound, ARebuiltBoardIgnoresLettersStillInFlight) {
    p.Build({"cat", "dog"});
    const auto cells = Cells(u"cat", 0, 0, 0, 1);
    Found("cat", cells);
    p.engine.Step(0.01);
    p.Build({"sun", "moon"});  // the next level while the letters fly
    p.engine.RunFor(2.0, 0.01);
    EXPECT_EQ(p.Shown("sun"), "...");
    EXPECT_TRUE(points.raises.empty());
}

}  // namespace
}  // namespace tilefall::test
