// What the player sees of a verdict on the play screen: the selection bar and the tiles after a
// wrong word, the bar at the start of the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameWorld.h"
#include "board/SelectedWordController.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "board/WrongWordColor.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "level/Level.h"
#include "shell/ButtonManager.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

struct EventSpyCount {
    explicit EventSpyCount(GameEvent& e) : event(e) {
        event.RegisterListener(GameEvent::Listener::Make<&EventSpyCount::On>(this));
    }
    ~EventSpyCount() { event.UnRegisterListener(GameEvent::Listener::Make<&EventSpyCount::On>(this)); }
    void On(const EventArgs&) { ++count; }
    GameEvent& event;
    int count = 0;
};

class BoardFeedbackTest : public GameLaunchFixture {
  protected:
    void SetUp() override {
        LaunchToMainMenu();
        Tap(Find("StartButton"));
        ASSERT_TRUE(WaitForMenu(MenuEnum::game));
        board = FindComponent<StackBoardController>("StackBoard");
        ASSERT_NE(board, nullptr);
        Run(1.0);
    }
    StackBoardController* board = nullptr;
};

// A reversed run of a readable word is no word of the level (the first level has no palindromes).
TEST_F(BoardFeedbackTest, AWrongWordShakesTheBarAndTheTilesInRedAndThenTheBarGoes) {
    ASSERT_FALSE(board->visibleWords.empty());
    std::vector<StackCell*> cells = board->visibleWords.front().visibleCells;
    std::reverse(cells.begin(), cells.end());
    engine::GameObject* pill = Find("Pill");
    auto* selection = FindComponent<SelectedWordController>("SelectionArea");
    auto* animator = FindComponent<engine::Animator>("SelectionArea");
    const engine::Color red = WrongWordColor::For(world().uiColor.letterColor);
    EventSpyCount wrong(world().events.wrongWord);

    Drag(cells);
    ASSERT_EQ(wrong.count, 1);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(pill->activeSelf());
    EXPECT_EQ(animator->currentStateName(), "Wrong");
    EXPECT_EQ(selection->wordHolderFrontLayer->color(), red) << "a wrong word is not shown as a right one";
    for (const StackCell* cell : cells) {
        EXPECT_EQ(cell->SelectedValue() == StackCell::kWrongVertical ||
                      cell->SelectedValue() == StackCell::kWrongHorizontal,
                  true);
        EXPECT_NE(cell->BackgroundColor(), world().uiColor.stackLetter_normal) << "the tile flashes red";
    }
    Run(0.6);
    EXPECT_FALSE(pill->activeSelf()) << "the bar leaves once the shake is over";
    for (const StackCell* cell : cells)
        EXPECT_EQ(cell->BackgroundColor(), world().uiColor.stackLetter_normal);

    // The next drag shows the bar in the theme's colour again.
    engine.input().SetPointer(cells.front()->center(), true);
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(pill->activeSelf());
    EXPECT_EQ(selection->wordHolderFrontLayer->color(), world().uiColor.wordHolder_LayerTop);
    engine.input().SetPointer(cells.front()->center(), false);
    engine.Step(1.0 / 60);
}

TEST_F(BoardFeedbackTest, TheLastWordOfALevelIsGoneFromTheBarWhenTheNextLevelStarts) {
    ASSERT_TRUE(CompleteLevel());
    ASSERT_TRUE(WaitForMenu(MenuEnum::gameEnd));
    Run(6.0);
    Tap(Find("NextButton"));
    ASSERT_TRUE(WaitForMenu(MenuEnum::game));
    EXPECT_EQ(world().levelHolder.currentLevel().levelNumber, 2);
    EXPECT_FALSE(Find("Pill")->activeSelf());
}

}  // namespace
}  // namespace tilefall::test
