// Where a level keeps its pot words: under its level type's key while it is the level in progress
// of that type, so a daily level with the number of the furthest normal level neither reads nor
// deletes the normal level's words, and finishing a replayed old level leaves them too.
#include <gtest/gtest.h>

#include "level/LevelHolder.h"
#include "play/WordsPot.h"
#include "tests/level/LevelFixture.h"

namespace tilefall::test {
namespace {

using Words = std::vector<std::string>;

class WordsPotKeyTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Table("LevelsSheet", "Term,English\nLevel3,\"ANT,BEE\"\nLevel5,\"SUN,SEA\"\n");
        Table("SubjectsSheet", "Term,English\nSubject3,Bugs\nSubject5,Beach\n");
        Table("DailyLevels", "Term,English\nLevelsCount,30\nLevel5,\"OAK,ELM\"\n");
        levelNumLast = 5;
        dailyCounter = 5;
        pot.levelHolder = &holder;
    }
    // Makes the level current and builds its board (the pot's Init).
    void Play(int level, LevelType type) {
        holder.SetCurrentLevel(level, type);
        pot.Init();
    }
    Words Stored(const std::string& key) { return Prefs().GetStringArray(key); }

    LevelHolder holder{numbers, generator};
    WordsPot pot;
};

TEST_F(WordsPotKeyTest, EachLevelTypeKeepsItsOwnPotWordsAndOnlyTheLevelInProgressStoresThem) {
    EXPECT_EQ(WordsPot::LastLevelPotKey(LevelType::Normal), "EnglishlastLevelPot")
        << "stored keys keep working";
    EXPECT_EQ(WordsPot::LastLevelPotKey(LevelType::Daily), "EnglishlastLevelPot_Daily");

    Play(5, LevelType::Normal);
    pot.AddWord("ONE");
    EXPECT_EQ(Stored("EnglishlastLevelPot"), Words{"ONE"});

    // The daily level of the same number starts with its own, empty pot and ends without
    // touching the normal level's words.
    Play(5, LevelType::Daily);
    EXPECT_TRUE(pot.foundedWords_Level.empty());
    pot.AddWord("TWO");
    EXPECT_EQ(Stored("EnglishlastLevelPot_Daily"), Words{"TWO"});
    pot.ClearOnLevelEnd();
    EXPECT_FALSE(Prefs().HasKey("EnglishlastLevelPot_Daily"));
    EXPECT_EQ(Stored("EnglishlastLevelPot"), Words{"ONE"});

    // A replayed old level keeps its words only while it is on the board.
    Play(3, LevelType::Normal);
    EXPECT_TRUE(pot.foundedWords_Level.empty());
    pot.AddWord("SIX");
    pot.ClearOnLevelEnd();
    EXPECT_EQ(Stored("EnglishlastLevelPot"), Words{"ONE"});

    // Back on the furthest level its words come back; its end deletes them even though the level
    // counter has already moved on when the board clears the level.
    Play(5, LevelType::Normal);
    EXPECT_EQ(pot.foundedWords_Level, Words{"ONE"});
    levelNumLast = 6;
    pot.ClearOnLevelEnd();
    EXPECT_FALSE(Prefs().HasKey("EnglishlastLevelPot"));
}

}  // namespace
}  // namespace tilefall::test
