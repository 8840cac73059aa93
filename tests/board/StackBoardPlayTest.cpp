// Play on the stack board through the real controller and tiles on the simulated clock: drags,
// verdicts, completion, idle prompts.
#include <gtest/gtest.h>

#include "board/GridCell.h"
#include "board/StackCellShadow.h"
#include "board/WordObjectArray.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "level/FoundedWordsArray.h"
#include "tests/board/support/BoardFixture.h"

namespace tilefall::test {
namespace {

// "cat" along the bottom row, "at" standing in column 3.
class StackBoardPlayTest : public BoardFixture {
  protected:
    // The fixed layout makes the cell addresses below predictable: row 0 is the bottom and reads c
    // a t a, and the t of "at" stands on its a at (1, 3).
    void SetUpCatAt() {
        Restore({"cat", "at"}, kCatAt);
        Settle();
    }
};

// The rig is set up here without Restore so that the frames before the board exists can be
// counted. Raising the create event only schedules the build: after 10 steps wordObjects is still
// empty and one more step fills it, so code that raises the event can't use the board at once.
TEST_F(StackBoardPlayTest, TheBoardIsBuiltOnTheEleventhFrameAfterTheCreateEvent) {
    rig = std::make_unique<StackBoardRig>(MGrid::BoardRect{1000, 1000}, &gameplay, 1);
    rig->SetLevel({"cat", "at"}, {"cat", "at"});
    rig->events().createStackBoard.Raise();
    rig->Step(10);
    EXPECT_FALSE(board().wordObjects);
    rig->Step();
    ASSERT_TRUE(board().wordObjects);
    EXPECT_EQ(board().wordObjects->Count(), 2u);
    // Built but not shown: the tiles wait 3000 units above their places.
    const StackCell* c =
        board().wordObjects->Find([](const WordObject* w) { return w->stackWord == "cat"; })->cells[0];
    EXPECT_FLOAT_EQ(c->rectTransform().localPosition().y, c->endPosition.y + 3000.f);
}

// A find happens in two stages. The release judges the word, marks its tiles and saves the found
// list; the tiles leave and the board closes up only about a second later, so the checks are split
// around RunFor.
TEST_F(StackBoardPlayTest, DraggingAcrossAWordFindsIt) {
    SetUpCatAt();
    EventSpy found(rig->events().wordFounded);
    Press(At(0, 0));
    // The pointer jumps from column 0 to column 2 without a stop on column 1, so three touched
    // tiles show that the selection is filled in between start and pointer.
    MoveTo(At(0, 2)->center());
    EXPECT_EQ(board().touchedWord.size(), 3u);
    EXPECT_EQ(At(0, 1)->SelectedValue(), StackCell::kSelect);
    // Keep the tile itself, because once "cat" is gone cell (0, 0) belongs to "at" and a later
    // lookup would give another tile.
    StackCell* c = At(0, 0);
    Release();
    ASSERT_EQ(found.raises.size(), 1u);
    EXPECT_EQ(*GameEvent::Arg<std::string>(found.raises[0], 0), "cat");
    EXPECT_NE(GameEvent::Arg<const std::vector<StackCell*>*>(found.raises[0], 1), nullptr);
    EXPECT_EQ(c->SelectedValue(), StackCell::kFounded);
    EXPECT_TRUE(c->disabled);
    EXPECT_EQ(audio.Count("game_wordRight"), 1);
    EXPECT_TRUE(rig->level().foundedWords.Contains("cat"));
    EXPECT_EQ(prefs->GetStringArray(FoundedWordsArray::keyName(LevelType::Normal)),
              (std::vector<std::string>{"cat"}));
    // Found tiles leave a second later; the board keeps only "at", now in column 0, and saves it.
    rig->engine().RunFor(1.1);
    EXPECT_FALSE(c->gameObject().activeSelf());
    ASSERT_EQ(board().wordObjects->Count(), 1u);
    EXPECT_EQ(
        prefs->GetStringArray(WordObjectArray::WordObjectArraySavedData::keyName_words(LevelType::Normal)),
        (std::vector<std::string>{"at"}));
    // Columns are saved per letter, not per word: both letters of "at" moved from column 3 to 0
    // when the three emptied columns closed up, which gives {0, 0}.
    EXPECT_EQ(prefs->GetIntArray(WordObjectArray::WordObjectArraySavedData::keyName_cols(LevelType::Normal)),
              (std::vector<int>{0, 0}));
    ASSERT_EQ(board().visibleWords.size(), 1u);
    EXPECT_EQ(board().visibleWords[0].wordObject->stackWord, "at");
}

TEST_F(StackBoardPlayTest, WrongWordsCountAndShowWhichWayTheyRan) {
    SetUpCatAt();
    EventSpy wrong(rig->events().wrongWord);
    Drag(At(0, 1), At(0, 3));  // "ata"
    ASSERT_EQ(wrong.raises.size(), 1u);
    EXPECT_EQ(*GameEvent::Arg<std::string>(wrong.raises[0], 0), "ata");
    EXPECT_EQ(At(0, 2)->SelectedValue(), StackCell::kWrongHorizontal);
    Drag(At(0, 0), At(0, 1));  // "ca"
    EXPECT_EQ(board().wrongCounts, 2);
    EXPECT_EQ(audio.Count("game_wordWrong"), 2);
    // One tile alone is no verdict.
    Drag(At(0, 0), At(0, 0));
    EXPECT_EQ(At(0, 0)->SelectedValue(), StackCell::kOneLetter);
    EXPECT_EQ(board().wrongCounts, 2);
}

// The shared layout won't do here, because its one stack, column 3, reads "at" upwards and would
// be found. With "dog" standing there, the lowest two tiles spell "do", which is no level word.
TEST_F(StackBoardPlayTest, AWrongVerticalWordShowsTheVerticalState) {
    Restore({"cat", "dog"},
            {{"cat", false, {{0, 0}, {0, 1}, {0, 2}}}, {"dog", false, {{0, 3}, {1, 3}, {2, 3}}}});
    Settle();
    Drag(At(0, 3), At(1, 3));  // "do"
    EXPECT_EQ(At(0, 3)->SelectedValue(), StackCell::kWrongVertical);
    EXPECT_EQ(board().wrongCounts, 1);
}

TEST_F(StackBoardPlayTest, AFoundWordSpelledAgainIsARepeatNotAWrongWord) {
    SetUpCatAt();
    Drag(At(0, 3), At(1, 3));  // "at" in column 3
    ASSERT_TRUE(rig->level().foundedWords.Contains("at"));
    rig->engine().RunFor(1.1);
    EventSpy wrong(rig->events().wrongWord);
    Drag(At(0, 1), At(0, 2));  // "at" on the letters of "cat"
    // A repeat raises the same wrongWord event as a wrong word. The tile state, the sound and the
    // unchanged count set it apart, so the event alone doesn't tell a listener that a mistake was
    // counted.
    ASSERT_EQ(wrong.raises.size(), 1u);
    EXPECT_EQ(*GameEvent::Arg<std::string>(wrong.raises[0], 0), "at");
    EXPECT_EQ(At(0, 1)->SelectedValue(), StackCell::kDuplicated);
    EXPECT_EQ(audio.Count("game_duplicated"), 1);
    EXPECT_EQ(board().wrongCounts, 0);
}

TEST_F(StackBoardPlayTest, DraggingBackShrinksTheSelectionAndDeselectsOneFrameLater) {
    SetUpCatAt();
    Press(At(0, 0));
    MoveTo(At(0, 2)->center());
    ASSERT_EQ(board().touchedWord.size(), 3u);
    MoveTo(At(0, 1)->center());
    EXPECT_EQ(board().touchedWord.size(), 2u);
    EXPECT_EQ(At(0, 2)->SelectedValue(), StackCell::kSelect);  // still shown as selected this frame
    // Moving to the same point again leaves the selection as it is; it only lets the next frame
    // run, in which the dropped tile shows as deselected.
    MoveTo(At(0, 1)->center());
    EXPECT_EQ(At(0, 2)->SelectedValue(), StackCell::kDeselect);
    EXPECT_EQ(audio.Count("game_deselect_1"), 1);
    Release();
    EXPECT_EQ(At(0, 1)->SelectedValue(), StackCell::kWrongHorizontal);
}

TEST_F(StackBoardPlayTest, AnExactlyDiagonalDragSelectsHorizontally) {
    SetUpCatAt();
    const float w = At(0, 0)->cellw;
    Press(At(0, 0));
    // Two cells right and two up leave the direction tied, and the tie goes to the row: the start
    // plus two tiles gives 3. Column 2 is one tile high, so the selection doesn't need a tile
    // under the pointer.
    MoveTo(At(0, 0)->center() + engine::Vec2{2 * w, 2 * w});
    ASSERT_EQ(board().touchedWord.size(), 3u);
    for (const StackCell* c : board().touchedWord) EXPECT_EQ(c->row(), 0);
    Release();
}

TEST_F(StackBoardPlayTest, FindingTheLastWordCompletesTheLevelBeforeItsStateIsCleared) {
    SetUpCatAt();
    // The state has to be sampled inside the raise, because the saved keys are gone by the time
    // the drag returns. A foundAtRaise of -1 means the event hasn't come yet, which 0 couldn't
    // tell apart from an empty list.
    struct Completion {
        StackBoardRig* rig;
        engine::Preferences* prefs;
        int foundAtRaise = -1;
        bool savedAtRaise = false;
        void OnCompleted() {
            foundAtRaise = rig->level().foundedWords.Count();
            savedAtRaise = prefs->HasKey(FoundedWordsArray::keyName(LevelType::Normal));
        }
    } completion{rig.get(), prefs.get()};
    // The listener holds the address of a local, so it must be unregistered before the test body
    // ends; the call below names it by the same method and object.
    rig->events().levelCompleted.RegisterListener(
        GameEvent::Listener::Make<&Completion::OnCompleted>(&completion));
    Drag(At(0, 0), At(0, 2));
    EXPECT_EQ(completion.foundAtRaise, -1);
    rig->engine().RunFor(1.1);
    Drag(At(0, 0), At(1, 0));  // "at", moved into column 0
    EXPECT_EQ(completion.foundAtRaise, 2);
    EXPECT_TRUE(completion.savedAtRaise);
    using K = WordObjectArray::WordObjectArraySavedData;
    EXPECT_FALSE(prefs->HasKey(K::keyName_words(LevelType::Normal)));
    EXPECT_FALSE(prefs->HasKey(K::keyName_rows(LevelType::Normal)));
    EXPECT_FALSE(prefs->HasKey(FoundedWordsArray::keyName(LevelType::Normal)));
    rig->events().levelCompleted.UnRegisterListener(
        GameEvent::Listener::Make<&Completion::OnCompleted>(&completion));
    rig->engine().RunFor(1.1);
    EXPECT_FALSE(rig->shadow().gameObject().activeSelf());  // no tile left
    // With nothing left to read, the idle prompts stay quiet.
    EventSpy help(rig->events().showWordHelp);
    rig->engine().RunFor(31.0);
    EXPECT_TRUE(help.raises.empty());
}

TEST_F(StackBoardPlayTest, TheStripComesBackUnderTheBoardForTheNextLevel) {
    SetUpCatAt();
    Drag(At(0, 0), At(0, 2));
    rig->engine().RunFor(1.1);
    Drag(At(0, 0), At(1, 0));
    rig->engine().RunFor(1.1);  // the hidden strip goes back to its pool, which re-parents it
    ASSERT_FALSE(rig->shadow().gameObject().activeSelf());
    rig->SetLevel({"dog", "go"}, {"dog", "go"});
    rig->BuildLikeLevelStart();
    Settle();
    EXPECT_TRUE(rig->shadow().gameObject().activeSelf());
    EXPECT_EQ(rig->shadow().gameObject().parent(), &board().gameObject());
}

TEST_F(StackBoardPlayTest, ALevelWithAnEmptyWordStillCompletes) {
    // The empty word has no tiles in kCatAt, so no drag can find it. The level must complete on
    // the two real finds, without reshuffling to make a third word readable.
    Restore({"cat", "at", ""}, kCatAt);
    Settle();
    EventSpy completed(rig->events().levelCompleted);
    Drag(At(0, 0), At(0, 2));
    rig->engine().RunFor(1.1);
    Drag(At(0, 0), At(1, 0));
    EXPECT_EQ(completed.raises.size(), 1u);
    EXPECT_EQ(board().autoReshuffles, 0);
}

TEST_F(StackBoardPlayTest, UsingAnotherWordsLettersGivesItTheFoundWordsTiles) {
    SetUpCatAt();
    // This find uses up letters that belong to "cat". The board makes up for it by handing "cat"
    // the a and t from column 3, so the word left over still has a full set of active tiles.
    Drag(At(0, 1), At(0, 2));  // "at" read on the letters of "cat"
    ASSERT_TRUE(rig->level().foundedWords.Contains("at"));
    ASSERT_EQ(board().wordObjects->Count(), 1u);
    const WordObject* cat = (*board().wordObjects)[0];
    EXPECT_EQ(TextOf(cat->cells), "cat");
    for (const StackCell* c : cat->cells) EXPECT_TRUE(c->isActive());
    // c a / t left in two columns reads no word: the board reshuffled by itself.
    EXPECT_GE(board().autoReshufflesTotal, 1);
    ASSERT_EQ(board().visibleWords.size(), 1u);
    EXPECT_EQ(TextOf(board().visibleWords[0].visibleCells), "cat");
}

TEST_F(StackBoardPlayTest, IdlePromptsNeedAVisibleWord) {
    SetUpCatAt();
    EventSpy help(rig->events().showWordHelp);
    EventSpy share(rig->events().showInstagramTutorial);
    rig->engine().RunFor(30.5);
    EXPECT_EQ(help.raises.size(), 1u);
    rig->engine().RunFor(15.0);
    EXPECT_EQ(share.raises.size(), 1u);
    // Four wrong words raise the sharing prompt on the next frame and reset the count.
    for (int i = 0; i < 4; ++i) Drag(At(0, 0), At(0, 1));
    // The last drag brings the count to four, but the prompt is raised only when the next frame
    // runs, so the earlier raise is still the only one.
    EXPECT_EQ(share.raises.size(), 1u);
    rig->Step();
    EXPECT_EQ(share.raises.size(), 2u);
    EXPECT_EQ(board().wrongCounts, 0);
}

TEST_F(StackBoardPlayTest, TheStackHintMarksTheFirstUnmarkedCellsOfTheFirstVisibleWord) {
    SetUpCatAt();
    EventSpy used(rig->events().stackBoardGuideUsed);
    ASSERT_FALSE(board().visibleWords.empty());
    const VisibleWord first = board().visibleWords[0];
    // Two raises with no frame between them mark two different tiles, so the second already sees
    // the mark left by the first.
    rig->events().stackBoardGuide.Raise();
    rig->events().stackBoardGuide.Raise();
    EXPECT_EQ(used.raises.size(), 2u);
    EXPECT_TRUE(first.visibleCells[0]->StackGuide());
    EXPECT_TRUE(first.visibleCells[1]->StackGuide());
    EXPECT_FALSE(first.visibleCells[2]->StackGuide());
    EXPECT_TRUE(first.visibleCells[0]->ParticleShown());
    EXPECT_EQ(audio.Count("game_hintEffect"), 2);
    // The marks are saved with the board; the colour fades in over 0.7 s, the particle goes at 2 s.
    const auto guides =
        prefs->GetBoolArray(WordObjectArray::WordObjectArraySavedData::keyName_stackGuide(LevelType::Normal));
    EXPECT_EQ(std::count(guides.begin(), guides.end(), true), 2);
    rig->engine().RunFor(0.8);
    EXPECT_EQ(first.visibleCells[0]->BackgroundColor(), rig->colors().guideColor);
    rig->engine().RunFor(1.3);
    EXPECT_FALSE(first.visibleCells[0]->ParticleShown());
}

TEST_F(StackBoardPlayTest, TheStackHintIsNotUsedWhenEveryVisibleCellIsMarked) {
    // The third value of each cell is its saved hint mark. With both set, the hint has nothing
    // left to mark, and the missing used event keeps it from counting as spent.
    Restore({"at"}, {{"at", false, {{0, 0, true}, {0, 1, true}}}});
    Settle();
    EXPECT_EQ(At(0, 0)->BackgroundColor(), rig->colors().guideColor);  // restored without particle
    EXPECT_FALSE(At(0, 0)->ParticleShown());
    EventSpy used(rig->events().stackBoardGuideUsed);
    rig->events().stackBoardGuide.Raise();
    EXPECT_TRUE(used.raises.empty());
}

TEST_F(StackBoardPlayTest, TheTopHintRequestHandsOverTheVisibleWords) {
    SetUpCatAt();
    EventSpy data(rig->events().topBoardGuideData);
    rig->events().topBoardGuide.Raise();
    ASSERT_EQ(data.raises.size(), 1u);
    const auto* words = *GameEvent::Arg<const std::vector<VisibleWord>*>(data.raises[0], 0);
    // The event carries a pointer to the board's own list, not a copy, so its contents change when
    // the board's list does.
    EXPECT_EQ(words, &board().visibleWords);
    EXPECT_EQ(words->size(), 2u);
}

}  // namespace
}  // namespace tilefall::test
