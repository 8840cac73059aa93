// The board's edges: words-pot words, presses that start off the tiles, the strip under the
// bottom row and the drawing order, the display of the selection, the last visible word.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardPotLetters.h"
#include "board/BoardSelectionDisplay.h"
#include "board/BoardTutorial.h"
#include "board/BoardWordsPot.h"
#include "board/StackCellShadow.h"
#include "core/AddPointsEvent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/LocalizationManager.h"
#include "tests/board/support/BoardFixture.h"

namespace tilefall::test {
namespace {

// A words pot that accepts exactly the words in extra and remembers what it was given. The board
// reads found back to tell a repeat from a new word, so AddWord has to store into it.
struct Pot : BoardWordsPot {
    std::vector<std::string> extra;
    std::vector<std::string> found;
    int inits = 0;
    int clears = 0;
    void Init() override { ++inits; }
    void AddWord(const std::string& w) override { found.push_back(w); }
    bool words(const std::string& w) const override {
        return std::find(extra.begin(), extra.end(), w) != extra.end();
    }
    const std::vector<std::string>& foundedWords_Level() const override { return found; }
    void ClearOnLevelEnd() override { ++clears; }
};

struct Tutorial : BoardTutorial {
    bool enabled = true;
    bool wordsPotEnabled() const override { return enabled; }
};

// Keeps the calls in order as plain text, so a test can compare a whole selection from first
// letter to verdict.
struct Display : BoardSelectionDisplay {
    std::vector<std::string> calls;
    void showWord(const std::string& text) override { calls.push_back("show " + text); }
    void wrongWord() override { calls.push_back("wrong"); }
    void correctWord() override { calls.push_back("correct"); }
    void oneLetter() override { calls.push_back("one"); }
};

struct Letters : BoardPotLetters {
    std::string flown;
    engine::GameObject* to = nullptr;
    void FlyToPot(const StackCell& cell, engine::GameObject& button) override {
        // Letters are appended in call order, so the string also shows the order in which tiles
        // were sent. The cast is enough for the plain Latin words used here.
        flown += static_cast<char>(cell.letter);
        to = &button;
    }
};

// Keeps the start of the latest award but sums the counts, so an event raised twice would show in
// the total.
struct Points {
    const engine::RectTransform* from = nullptr;
    int count = 0;
    void OnPoints(const engine::RectTransform* start, int n) {
        from = start;
        count += n;
    }
};

// "cat" along the bottom, "at" standing in column 3; the pot knows "ta".
class StackBoardExtrasTest : public BoardFixture {
  protected:
    void SetUpBoard(bool withButton) {
        WriteSavedBoard({{"cat", false, {{0, 0}, {0, 1}, {0, 2}}}, {"at", false, {{0, 3}, {1, 3}}}});
        rig = std::make_unique<StackBoardRig>(MGrid::BoardRect{1000, 1000}, &gameplay, 2);
        rig->SetLevel({"cat", "at"}, {"cat", "at"});
        pot.extra = {"ta"};
        board().wordsPotHolder = &pot;
        board().tutorialManager = &tutorial;
        board().selectedWordController = &display;
        board().audio = &audio;
        board().potLetters = &letters;
        if (withButton) {
            button = rig->boardObject().scene().CreateObject("WordsPotButton");
            button->tag = "wordspot";
        }
        rig->BuildLikeLevelStart();
        Settle();
    }
    Pot pot;
    Tutorial tutorial;
    Display display;
    Letters letters;
    engine::GameObject* button = nullptr;
};

// The pot, the verdict, the sound and the flying letters follow at once from the drag, while the
// pot event and the points wait. Nothing has been raised right after the release; 0.45 seconds
// later both have been, with one point starting from the button.
TEST_F(StackBoardExtrasTest, AWordsPotWordGoesToThePotAndRaisesItsEventsLater) {
    SetUpBoard(true);
    EXPECT_EQ(pot.inits, 1);
    EventSpy potEvent(rig->events().wordPot);
    Points points;
    rig->events().addPoints.AddListener(AddPointsEvent::Listener::Make<&Points::OnPoints>(&points));
    Drag(At(1, 3), At(0, 3));  // "ta", reading down column 3
    EXPECT_EQ(pot.found, (std::vector<std::string>{"ta"}));
    EXPECT_EQ(display.calls.back(), "correct");
    EXPECT_EQ(At(1, 3)->SelectedValue(), StackCell::kOneLetter);
    EXPECT_EQ(audio.Count("game_podWord"), 1);
    EXPECT_EQ(letters.flown, "ta");
    EXPECT_EQ(letters.to, button);
    EXPECT_TRUE(potEvent.raises.empty());
    rig->engine().RunFor(0.45);
    EXPECT_EQ(potEvent.raises.size(), 1u);
    EXPECT_EQ(points.count, 1);
    EXPECT_EQ(points.from, &button->rect());
    // The same word again is a repeat.
    Drag(At(1, 3), At(0, 3));
    // The second drag finds "ta" in the pot's own list: the tiles show the duplicate state and the
    // list still has one entry.
    EXPECT_EQ(At(1, 3)->SelectedValue(), StackCell::kDuplicated);
    EXPECT_EQ(pot.found.size(), 1u);
    // The points object is local to this test, so its listener has to go before it does.
    rig->events().addPoints.RemoveListener(AddPointsEvent::Listener::Make<&Points::OnPoints>(&points));
}

TEST_F(StackBoardExtrasTest, APotWordIsAWrongWordWhileThePotIsOff) {
    // Switched off before the build, so the board never sees the pot enabled.
    tutorial.enabled = false;
    SetUpBoard(true);
    Drag(At(1, 3), At(0, 3));
    EXPECT_TRUE(pot.found.empty());
    EXPECT_EQ(board().wrongCounts, 1);
    // The same drag down column 3 that a working pot accepts is counted as one mistake, with the
    // variant of the wrong state for vertical words.
    EXPECT_EQ(At(1, 3)->SelectedValue(), StackCell::kWrongVertical);
}

// The pot is enabled and knows the word, but there is no button for the letters to fly to. The
// selection still has to be released, or the tiles would stay marked.
TEST_F(StackBoardExtrasTest, WithoutThePotButtonThePotWordIsNotTakenButTheTilesLetGo) {
    SetUpBoard(false);
    Drag(At(1, 3), At(0, 3));
    EXPECT_TRUE(pot.found.empty());
    EXPECT_FALSE(At(1, 3)->selected);
    EXPECT_EQ(At(1, 3)->SelectedValue(), StackCell::kOneLetter);
}

TEST_F(StackBoardExtrasTest, TheDisplayFollowsTheSelection) {
    SetUpBoard(true);
    Press(At(0, 0));
    MoveTo(At(0, 1)->center());
    Release();
    // The list is compared whole: one update for each tile entered, then one verdict, and nothing
    // left over from the build. "ca" is neither a level word nor known to the pot.
    EXPECT_EQ(display.calls, (std::vector<std::string>{"show c", "show ca", "wrong"}));
}

TEST_F(StackBoardExtrasTest, APressThatStartsOffTheTilesSelectsFromTheFirstTileItEnters) {
    SetUpBoard(true);
    // The pointer is set by hand here, with a step after each change so that the board handles it
    // before the next one.
    engine::Input& input = rig->engine().input();
    // A pointer passing over the tiles without a press starts nothing.
    input.SetPointer(At(0, 1)->center(), false);
    rig->Step();
    EXPECT_FALSE(rig->board().touchDown);
    // Pressed below the board, then dragged onto "a" and along to "t".
    input.SetPointer({At(0, 1)->center().x, -50.f}, true);
    rig->Step();
    EXPECT_FALSE(rig->board().touchDown);
    input.SetPointer(At(0, 1)->center(), true);
    rig->Step();
    EXPECT_TRUE(rig->board().touchDown);
    MoveTo(At(0, 2)->center());
    Release();
    EXPECT_EQ(display.calls.back(), "correct");  // "at", read on the letters of "cat"
    // "at" has its own tiles in column 3, yet reading its letters from columns 1 and 2 of the
    // bottom row finds it as well.
    EXPECT_TRUE(rig->level().foundedWords.Contains("at"));
}

TEST_F(StackBoardExtrasTest, TilesAreDrawnRowByRowOverTheStrip) {
    SetUpBoard(true);
    engine::GameObject& root = rig->boardObject();
    // Children are drawn in order, so the strip has to come first to lie under the tiles.
    EXPECT_EQ(root.GetChild(0), &rig->shadow().gameObject());
    // Starts below row 0, so the first tile passes whatever its row; from then on the row may stay
    // or rise but not drop.
    int lastRow = -1;
    for (engine::GameObject* child : root.children()) {
        const StackCell* c = child->GetComponent<StackCell>();
        // Children that are not tiles, such as the strip, and tiles not in use have no say in the
        // order.
        if (!c || !c->isActive()) continue;
        EXPECT_GE(c->row(), lastRow);
        lastRow = c->row();
    }
    const float w = At(0, 0)->cellw;
    // Four tiles wide: three columns for "cat" and one for "at". Its left edge lines up with the
    // first tile.
    EXPECT_EQ(rig->shadow().endSize, (engine::Vec2{4 * w, w * StackCell::ratio}));
    EXPECT_FLOAT_EQ(rig->shadow().endPosition.x, At(0, 0)->endPosition.x);
}

TEST_F(StackBoardExtrasTest, TheLastVisibleWordIsKeptForTheInterfaceLanguage) {
    SetUpBoard(true);
    const std::string language = platform::LocalizationManager::Current().CurrentLanguage();
    // The value moves with the board: "cat" at first, "at" once "cat" has gone and the tiles have
    // fallen, and the text "empty" when no word is left. That last drag also ends the level, which
    // clears the pot exactly once.
    EXPECT_EQ(rig->lastVisibleWord()[language], "cat");
    Drag(At(0, 0), At(0, 2));
    rig->engine().RunFor(1.1);
    EXPECT_EQ(rig->lastVisibleWord()[language], "at");
    Drag(At(0, 0), At(1, 0));
    EXPECT_EQ(rig->lastVisibleWord()[language], "empty");
    EXPECT_EQ(pot.clears, 1);
}

}  // namespace
}  // namespace tilefall::test
