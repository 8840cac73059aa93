/*
 * Checks how the level to play is chosen and which counters decide that it is the one in progress.
 * LevelHolder takes a number and a type, puts the sheet's count and type into the shared
 * LevelNumbers, loads the level, moves past levels without words and raises its change event.
 * LevelNumbers gets its counters from callbacks or, where these are null, from the preferences, so
 * several tests clear the callbacks first. The remaining tests cover the neighbours of that path:
 * counting levels, reading subjects, picture sets and the JSON form of the level numbers.
 */
#include "level/LevelHolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "level/LevelList.h"
#include "level/LevelNumbersClass.h"
#include "level/LevelPictureSets.h"
#include "tests/level/LevelFixture.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

// Counters run on past the sheet and start again at level 1: 31 of 30 gives 1 and 61 gives 1
// again, while 30 stays 30 instead of becoming 0. A negative counter keeps its sign, as with the
// C++ remainder. With a count of 0 there is nothing to wrap by, and the counter comes back
// unchanged.
TEST(LevelHolderWrap, DailyCounterWrapsIntoTheSheetWithTheSignOfTheCounter) {
    const struct {
        int counter, count, last;
    } cases[] = {{30, 30, 30}, {31, 30, 1}, {0, 30, 0}, {1, 30, 1}, {61, 30, 1}, {-1, 30, -1}, {7, 0, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelNumbers::WrapDailyCounter(c.counter, c.count), c.last)
            << c.counter << " of " << c.count;
    }
}

// Counts how often an event reaches it. The event is given a pointer to this object, so the object
// has to live as long as the event may be raised.
struct RaiseCounter {
    int count = 0;
    void OnRaised(const EventArgs&) { ++count; }
};

class LevelHolderTest : public LevelFixture {};

// Loading compares the level with the wrapped counter, which needs the count and the type of the
// daily sheet. Were either set after the load, counter 31 could not be matched to level 1 in time.
TEST_F(LevelHolderTest, SetsCountAndTypeBeforeLoadingSoTheLevelInProgressIsTheWrappedOne) {
    Table("DailyLevels", "Term,English\nLevelsCount,30\nLevel1,\"SUN,SEA\"\n");
    dailyCounter = 31;  // wraps to daily level 1
    LevelHolder holder(numbers, generator);
    GameEvent changed;
    RaiseCounter raised;
    changed.RegisterListener(GameEvent::Listener::Make<&RaiseCounter::OnRaised>(&raised));
    holder.levelChangedEvent = &changed;
    holder.SetCurrentLevel(1, LevelType::Daily);
    EXPECT_EQ(numbers.levelsCount, 30);
    EXPECT_EQ(numbers.levelType, LevelType::Daily);
    EXPECT_EQ(holder.levelNum_last(), 1);
    // The main words are stored for the level in progress alone, so finding them here proves that
    // the load saw level 1 as that level.
    EXPECT_EQ(Prefs().GetString("EnglishDailyLevel_MainWords"), "SUN,SEA");
    // Compares addresses: the holder hands out the loaded level itself, so changes made through it
    // are not lost in a copy.
    EXPECT_EQ(&holder.currentLevel(), &holder.allLevels.loaded());
    EXPECT_EQ(holder.currentLevel().numbers, &numbers);
    EXPECT_EQ(holder.currentLevel().levelType, LevelType::Daily);
    EXPECT_EQ(raised.count, 1);
}

TEST_F(LevelHolderTest, ReadingWithoutALevelLoadsNormalLevelOneWithoutKeepingIt) {
    NormalLevel(1, "CAT,DOG");
    LevelHolder holder(numbers, generator);
    GameEvent changed;
    RaiseCounter raised;
    changed.RegisterListener(GameEvent::Listener::Make<&RaiseCounter::OnRaised>(&raised));
    holder.levelChangedEvent = &changed;
    EXPECT_EQ(holder.currentLevel().stackWords, (std::vector<std::string>{"CAT", "DOG"}));
    // A mere read must not tell the listeners that the level changed.
    EXPECT_EQ(raised.count, 0);
}

TEST_F(LevelHolderTest, ALevelWithoutWordsIsSkippedForTheNextPlayableOne) {
    numbers.normalLevelCounter = nullptr;  // the stored counter
    Table("LevelsSheet",
          "Term,English\nLevelsCount,4\nLevel1,\"CAT\"\nLevel2,\",,\"\nLevel3,\"\"\nLevel4,\"SUN,SEA\"\n");
    Prefs().SetInt("EnglishlevelNum_last", 2);
    LevelHolder holder(numbers, generator);
    engine::LogCapture log;
    // Level 2 holds nothing but separators and level 3 is empty, so the holder goes on to level 4.
    // The stored counter moves from 2 to 4 with it; otherwise level 4 would not count as in
    // progress and its state would not be saved.
    holder.SetCurrentLevel(2, LevelType::Normal);
    EXPECT_EQ(holder.currentLevel().levelNumber, 4);
    EXPECT_EQ(numbers.levelNum_current, 4);
    EXPECT_EQ(Prefs().GetInt("EnglishlevelNum_last"), 4);
    EXPECT_TRUE(holder.currentLevel().isInProgress());
    // One warning for each skipped level, 2 and 3.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no words"), 2u);
    // A replay of an earlier level leaves the stored counter alone.
    Prefs().SetInt("EnglishlevelNum_last", 4);
    // Level 3 lies before the stored counter of 4, so this is a replay. It still skips to level 4,
    // but the counter is not moved.
    holder.SetCurrentLevel(3, LevelType::Normal);
    EXPECT_EQ(holder.currentLevel().levelNumber, 4);
    EXPECT_EQ(Prefs().GetInt("EnglishlevelNum_last"), 4);
    holder.SetCurrentLevel(1, LevelType::Normal);
    EXPECT_EQ(holder.currentLevel().levelNumber, 1);
}

TEST_F(LevelHolderTest, TheSearchForALevelWithWordsEndsAtTheSheetsLastRow) {
    // A damaged count, far past the rows the sheet holds: only the rows are looked at.
    numbers.normalLevelCounter = nullptr;
    Table("LevelsSheet", "Term,English\nLevelsCount,2000000000\nLevel1,\"\"\nLevel2,\",\"\n");
    LevelHolder holder(numbers, generator);
    engine::LogCapture log;
    holder.SetCurrentLevel(1, LevelType::Normal);
    // Level 2 has no words either, but no row follows it, so the search stops there and keeps it.
    // Following the count instead would mean two billion steps.
    EXPECT_EQ(holder.currentLevel().levelNumber, 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no words; level"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the sheet has no row after it"), 1u);
}

TEST_F(LevelHolderTest, DefaultCountersReadTheSavedCounters) {
    numbers.normalLevelCounter = nullptr;
    numbers.dailyCounter = nullptr;
    Prefs().SetInt("EnglishlevelNum_last", 12);
    Prefs().SetInt("English_daily_levelNum_last", 4);
    // Persian has no language prefix, so its key starts directly with dailyPic.
    Prefs().SetInt("dailyPic_levelNum_last", 9);
    EXPECT_EQ(numbers.InProgress(), 12);
    numbers.levelType = LevelType::Daily;
    EXPECT_EQ(numbers.InProgress(), 4);
    Language("Persian");
    numbers.levelType = LevelType::DailyOnePic;
    EXPECT_EQ(numbers.InProgress(), 9);
    numbers.levelType = LevelType::Normal;
    // No normal counter is stored for Persian, and a player without one starts at level 1. The
    // English 12 must not leak in.
    EXPECT_EQ(numbers.InProgress(), 1);
    EXPECT_EQ(numbers.NormalLevelCounter(), 1);
}

TEST_F(LevelHolderTest, CountsLevelsAndReadsSubjectsWithoutLoading) {
    Table("LevelsSheet", "Term,English,Turkish\nLevelsCount,30,x1\n");
    Table("SubjectsSheet", "Term,English\nSubject4,&The # sleeps&Pets&\n");
    engine::LogCapture log;
    EXPECT_EQ(LevelList::Count(LevelType::Normal), 30);
    // There is no daily sheet at all here, which counts as 0 levels.
    EXPECT_EQ(LevelList::Count(LevelType::Daily), 0);
    Language("Turkish");
    EXPECT_EQ(LevelList::Count(LevelType::Normal), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"x1\" of LevelsSheet/LevelsCount is not a count"));
    // The subjects table has no Turkish column, so the text falls back to English. The last part
    // of a sentence subject is its name, which gives "Pets".
    EXPECT_EQ(LevelList::subject(4, LevelType::Normal), "Pets");
}

TEST_F(LevelHolderTest, PictureLevelsTakeTheirPictureFromTheLanguagesSet) {
    const std::vector<std::string>& set = LevelPictureSets::Load("English_LevelsPics");
    ASSERT_GE(set.size(), 2u);
    // The first index that is out of range, as indexes count from 0.
    const std::string pastTheEnd = std::to_string(set.size());
    Table("DailyPicLevels", "Term,English\nLevel1,SEA\nLevel2,TREE\n");
    Table("DailyPicURLs", "Term,English\nURL1,1\nURL2," + pastTheEnd + "\n");
    engine::LogCapture log;
    Level level;
    level.LoadLevelData(1, LevelType::DailyOnePic, numbers, generator);
    EXPECT_EQ(level.dailySprites, set);
    EXPECT_EQ(level.dailyPic, set[1]);
    // The same Level object is loaded again, so a bad index has to clear the picture left by level
    // 1.
    level.LoadLevelData(2, LevelType::DailyOnePic, numbers, generator);
    EXPECT_FALSE(level.dailyPic.has_value());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "picture index \"" + pastTheEnd + "\" of DailyPicURLs/URL2"));
    level.LoadLevelData(1, LevelType::Normal, numbers, generator);
    EXPECT_FALSE(level.dailyPic.has_value());
}

TEST(LevelPictureSets, ASetIsReadFromItsFolderOnce) {
    TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it. The comment line also checks that a carriage return does no harm.
    std::ofstream(dir.path() / "English_LevelsPics.txt") << "beach.png\n# comment\r\nforest.png\n";
    const std::vector<std::string>& set = LevelPictureSets::Load(dir.path(), "English_LevelsPics");
    EXPECT_EQ(set, (std::vector<std::string>{"beach.png", "forest.png"}));
    std::ofstream(dir.path() / "English_LevelsPics.txt") << "other.png\n";
    // The file now names another picture, yet the same object comes back. Callers may hold on to
    // the reference, since a later Load does not replace the set.
    EXPECT_EQ(&LevelPictureSets::Load(dir.path(), "English_LevelsPics"), &set);
    // Sets are kept by folder as well as by name, so equal names in two folders do not mix.
    EXPECT_NE(LevelPictureSets::Load("English_LevelsPics"), set);  // the content folder's own set
    engine::LogCapture log;
    // A name that leads out of the folder is refused with an empty set and a warning.
    EXPECT_TRUE(LevelPictureSets::Load(dir.path(), "../English_LevelsPics").empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a plain name"));
}

TEST(LevelNumbersClass, WritesTheFieldsInOrderAndReadsBackWhatItCan) {
    LevelNumbersClass numbers;
    numbers.Persian = 3;
    EXPECT_EQ(numbers.ToJson(),
              R"({"English":-1,"Persian":3,"Japanese":-1,"Turkish":-1,"Arabic":-1,"Spanish":-1,"Russian":-1,)"
              R"("idfgdf":false})");
    auto read = LevelNumbersClass::FromJson(R"({"English":40,"Turkish":"7","idfgdf":true})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->English, 40);
    // The number 7 in quotes is text, not a number, so the field keeps its default of -1 and the
    // other fields are still read.
    EXPECT_EQ(read->Turkish, -1);
    EXPECT_TRUE(read->idfgdf);
    EXPECT_FALSE(LevelNumbersClass::FromJson("[1,2").has_value());
}

}  // namespace
}  // namespace tilefall::test
