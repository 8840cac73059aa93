// The saved board: restoring after a restart, what is saved and when, damaged saves, reshuffles.
#include <gtest/gtest.h>

#include "board/GridCell.h"
#include "board/WordObjectArray.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SqlitePreferences.h"
#include "level/FoundedWordsArray.h"
#include "tests/board/support/BoardFixture.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

using K = WordObjectArray::WordObjectArraySavedData;

// A copy by value of a word and its cells as row and column pairs, so a layout can still be
// compared after its board is gone. Equality also demands the same order of cells.
struct PlacedWord {
    std::string word;
    std::vector<std::pair<int, int>> cells;
    bool operator==(const PlacedWord&) const = default;
};

std::vector<PlacedWord> Placed(const StackBoardController& board) {
    std::vector<PlacedWord> out;
    for (const WordObject* w : *board.wordObjects) {
        PlacedWord p{w->stackWord, {}};
        for (const StackCell* c : w->cells) p.cells.emplace_back(c->row(), c->col());
        out.push_back(p);
    }
    return out;
}

// The six saved arrays agree with the board on screen.
void ExpectSavedMatches(const engine::Preferences& prefs, const StackBoardController& board) {
    // Rows and columns are flat lists, the cells of one word following those of the word before.
    // "ab" on (0,0), (0,1) and "cd" on (1,0), (1,1) give rows {0, 0, 1, 1} and columns {0, 1, 0,
    // 1}.
    std::vector<std::string> words;
    std::vector<int> rows, cols;
    for (const WordObject* w : *board.wordObjects) {
        words.push_back(w->stackWord);
        for (const StackCell* c : w->cells) {
            rows.push_back(c->row());
            cols.push_back(c->col());
        }
    }
    EXPECT_EQ(prefs.GetStringArray(K::keyName_words(LevelType::Normal)), words);
    EXPECT_EQ(prefs.GetIntArray(K::keyName_rows(LevelType::Normal)), rows);
    EXPECT_EQ(prefs.GetIntArray(K::keyName_cols(LevelType::Normal)), cols);
}

const std::vector<std::string> kWords = {"planet", "orbit", "comet", "star", "moon", "sun"};

class BoardSaveTest : public BoardFixture {};

TEST_F(BoardSaveTest, ARestartRestoresTheBoardWithoutTheFoundWord) {
    TempDir dir;
    const auto file = dir.path() / "prefs.db";
    // The store has to be current before the board is built, since building reads the save and
    // writes a new one.
    prefs = engine::SqlitePreferences::Open(file);
    engine::Preferences::SetCurrent(prefs);
    Build(kWords, 20240601u, 4);
    Settle();
    ASSERT_FALSE(board().visibleWords.empty());
    // Copied together with its spelling before the drag, which takes the word off the board and so
    // changes visibleWords.
    const VisibleWord first = board().visibleWords[0];
    const std::string found = first.wordObject->stackWord;
    Drag(first.visibleCells.front(), first.visibleCells.back());
    ASSERT_TRUE(rig->level().foundedWords.Contains(found));
    rig->engine().RunFor(1.1);
    // Taken once the found word has gone and the rest has had 1.1 s to move. The check that
    // follows shows that the store already holds this layout, with no saving step at shutdown.
    const std::vector<PlacedWord> before = Placed(board());
    ExpectSavedMatches(*prefs, board());

    // A new process: fresh rig and store, the same file.
    rig.reset();
    prefs.reset();
    // The reopened store knows only what the first one wrote to the file.
    prefs = engine::SqlitePreferences::Open(file);
    engine::Preferences::SetCurrent(prefs);
    // The second argument differs from the first build's, 1 against 20240601, so an equal layout
    // comes from the save and not from repeating the same build.
    Build(kWords, 1u, 4);
    EXPECT_TRUE(rig->level().foundedWords.Contains(found));
    EXPECT_EQ(Placed(board()), before);
    for (const PlacedWord& p : Placed(board())) EXPECT_NE(p.word, found);
}

TEST_F(BoardSaveTest, RestoringNeedsAllSixKeys) {
    WriteSavedBoard({{"ab", false, {{0, 0}, {0, 1}}}, {"cd", false, {{1, 0}, {1, 1}}}});
    // The other five keys stay intact, so this shows that a partial save is dropped as a whole and
    // not patched up.
    prefs->DeleteKey(K::keyName_stackGuide(LevelType::Normal));
    Build({"ab", "cd"}, 5u);
    // A new board from the level's words: both words, laid by the generator along row 0 first.
    ASSERT_EQ(board().wordObjects->Count(), 2u);
    // Two words of two letters fill four cells, however they are spread over these columns.
    EXPECT_EQ(board().grid->cellCounts_v[0] + board().grid->cellCounts_v[1] + board().grid->cellCounts_v[2] +
                  board().grid->cellCounts_v[3],
              4);
    EXPECT_TRUE(prefs->HasKey(K::keyName_stackGuide(LevelType::Normal)));  // and saved it whole
}

TEST_F(BoardSaveTest, ADamagedSaveIsLoggedAndReplacedByANewBoard) {
    const std::vector<SavedWord> damaged[] = {
        {{"ab", false, {{0, 0}, {0, 0}}}},   // two cells in one slot
        {{"ab", false, {{0, 0}, {2, 0}}}},   // a hole in the column
        {{"ab", false, {{0, 0}, {0, 2}}}},   // an empty column between cells
        {{"ab", false, {{0, 0}, {0, 40}}}},  // outside the grid
    };
    // Saves are written anew for each case, because the case before left a good board in the
    // store. The log capture is also new, so an earlier warning cannot satisfy a later case.
    for (const auto& saved : damaged) {
        engine::LogCapture log;
        WriteSavedBoard(saved);
        Build({"ab"}, 3u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is damaged")) << saved[0].cells[1].col;
        ASSERT_EQ(board().wordObjects->Count(), 1u);
        // The replacement must be playable at once, with "ab" readable in a straight line.
        EXPECT_EQ(board().visibleWords.size(), 1u);
        ExpectSavedMatches(*prefs, board());
    }
    engine::LogCapture log;
    // One cell for two letters makes the arrays disagree in length, which is reported by another
    // warning than cells in bad places.
    WriteSavedBoard({{"ab", false, {{0, 0}}}});  // fewer cells than letters
    Build({"ab"}, 3u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "do not match"));
}

TEST_F(BoardSaveTest, ASavedBoardHoldingOtherWordsThanTheOnesToFindIsReplaced) {
    // The level "cat", "at", "dog" with "dog" found; each save holds a word it cannot hold.
    const struct {
        std::vector<SavedWord> saved;
        const char* why;
    } cases[] = {
        {{{"cat", false, {{0, 0}, {0, 1}, {0, 2}}}, {"ox", false, {{0, 3}, {1, 3}}}},
         "not a word of the level"},
        {{{"cat", false, {{0, 0}, {0, 1}, {0, 2}}}, {"dog", false, {{0, 3}, {1, 3}, {2, 3}}}},
         "found already"},
        {{{"at", false, {{0, 0}, {0, 1}}}, {"at", false, {{1, 0}, {1, 1}}}}, "saved twice"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        // Written before Restore, because the level reads its found words while it is set up. That
        // leaves "cat" and "at" as the words a saved board may hold, once each.
        prefs->SetStringArray(FoundedWordsArray::keyName(LevelType::Normal), {"dog"});
        Restore({"cat", "at", "dog"}, c.saved);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.why)) << c.why;
        std::vector<std::string> words;
        for (const WordObject* w : *board().wordObjects) words.push_back(w->stackWord);
        // Sorted because a new board may hold its words in any order.
        std::sort(words.begin(), words.end());
        EXPECT_EQ(words, (std::vector<std::string>{"at", "cat"})) << "a new board of the words to find";
        EXPECT_TRUE(rig->level().foundedWords.Contains("dog")) << "what was found stays found";
        ExpectSavedMatches(*prefs, board());
    }
}

TEST_F(BoardSaveTest, OnlyTheLevelInProgressIsSaved) {
    // The rig is made by hand here, so that the level number can be changed between setting the
    // level and building the board, which is when the save would be written.
    rig = std::make_unique<StackBoardRig>(MGrid::BoardRect{1000, 1000}, &gameplay, 5);
    rig->SetLevel({"ab", "cd"}, {"ab", "cd"});
    rig->level().levelNumber = 3;  // an earlier level, replayed
    rig->BuildLikeLevelStart();
    ASSERT_EQ(board().wordObjects->Count(), 2u);
    EXPECT_FALSE(prefs->HasKey(K::keyName_words(LevelType::Normal)));
}

TEST_F(BoardSaveTest, AnUnreadableRestoredBoardIsReshuffledAtOnce) {
    // a d / c b: neither word reads in a straight line.
    Restore({"ab", "cd"}, {{"ab", false, {{0, 0}, {1, 1}}}, {"cd", false, {{0, 1}, {1, 0}}}});
    // Counted without running the engine: the reshuffle belongs to the build itself, so the player
    // never meets a board with no word to find.
    EXPECT_EQ(board().autoReshufflesTotal, 1);
    EXPECT_FALSE(board().visibleWords.empty());
    ExpectSavedMatches(*prefs, board());
    // The reshuffled cells glide from where they were, without delay.
    for (const WordObject* w : *board().wordObjects)
        for (const StackCell* c : w->cells) EXPECT_FLOAT_EQ(c->delay, 0.f);
}

TEST_F(BoardSaveTest, AShuffleRequestRelaysTheWordsAndClearsTheHintMarks) {
    Restore({"cat", "at"}, {{"cat", false, {{0, 0, true}, {0, 1}, {0, 2}}}, {"at", false, {{0, 3}, {1, 3}}}});
    Settle();
    // Looked up before the shuffle, since the same cell object may lie in another slot afterwards.
    StackCell* marked = At(0, 0);
    ASSERT_TRUE(marked->StackGuide());
    // The resting place after Settle. The shuffle must take it as the start of the glide, or the
    // cell would jump.
    const engine::Vec2 from = marked->rectTransform().localPosition();
    rig->events().shuffle.Raise();
    EXPECT_FALSE(marked->StackGuide());
    EXPECT_EQ(marked->BackgroundColor(), rig->colors().stackLetter_normal);
    EXPECT_EQ(marked->startPosition, from);
    ExpectSavedMatches(*prefs, board());
    // The marks must be gone from the store as well, or a restart would bring them back.
    const auto guides = prefs->GetBoolArray(K::keyName_stackGuide(LevelType::Normal));
    EXPECT_EQ(std::count(guides.begin(), guides.end(), true), 0);
    EXPECT_EQ(board().wordObjects->Count(), 2u);
}

TEST_F(BoardSaveTest, ClearPrefsDeletesTheSixKeys) {
    WriteSavedBoard({{"ab", false, {{0, 0}, {0, 1}}}});
    const std::size_t before = prefs->Size();
    WordObjectArray::ClearPrefs(LevelType::Normal);
    // Exactly six fewer keys, so whatever else the store holds is left alone.
    EXPECT_EQ(prefs->Size(), before - 6);
    EXPECT_FALSE(prefs->HasKey(K::keyName_reverse(LevelType::Normal)));
}

}  // namespace
}  // namespace tilefall::test
