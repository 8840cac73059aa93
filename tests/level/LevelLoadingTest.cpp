/*
 * Checks what loading a level leaves in the Level object and in the preferences. The raw text of
 * the sheet gives two lists kept in step, the bare words for the tiles and the words for display,
 * while the subject gives a name and possibly sentences. Saved state belongs to the level in
 * progress: its raw words are compared with the stored ones, a difference clears the saved board
 * and found words, and the new words are stored. Earlier levels neither read nor write that state.
 * The tests set levelNumLast to choose which of the two cases applies.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "level/I2Helper.h"
#include "level/Level.h"
#include "level/SavedLevelState.h"
#include "tests/level/LevelFixture.h"

namespace tilefall::test {
namespace {

using Words = std::vector<std::string>;

class LevelLoading : public LevelFixture {
  protected:
    // Loads into the one member level, so a reference from an earlier call shows the newly loaded
    // level afterwards.
    Level& Load(int n, LevelType type = LevelType::Normal) {
        level.LoadLevelData(n, type, numbers, generator);
        return level;
    }
    Level level;
    // Saved state of the English level in progress as the board and the top board leave it.
    void SaveLevelState() {
        for (auto base : SavedLevelState::kBoardWordsBases)
            Prefs().SetStringArray("English" + std::string(base), {"x"});
        Prefs().SetStringArray("EnglishLevel_foundedWords", {"CAT"});
        Prefs().SetBoolArray("EnglishLevel_TopBoard_guides", {true});
    }
    // HasKey adds 1 for each key present. SaveLevelState writes the same keys, and a full state
    // counts 8: the six board word lists, the found words and the guides.
    int SavedStateKeys() {
        int n = 0;
        for (auto base : SavedLevelState::kBoardWordsBases)
            n += Prefs().HasKey("English" + std::string(base));
        return n + Prefs().HasKey("EnglishLevel_foundedWords") +
               Prefs().HasKey("EnglishLevel_TopBoard_guides");
    }
};

TEST_F(LevelLoading, AnEarlierLevelNeitherChecksNorWritesTheMainWordsKey) {
    NormalLevel(5, "CAT,DOG");
    // Level 7 is in progress, so level 5 is a replay. The stored words differ from those of level
    // 5 and would wipe the saved state if they were compared.
    levelNumLast = 7;
    Prefs().SetString("EnglishLevel_MainWords", "OLD,WORDS");
    SaveLevelState();
    Load(5);
    EXPECT_EQ(Prefs().GetString("EnglishLevel_MainWords"), "OLD,WORDS");
    EXPECT_EQ(SavedStateKeys(), 8);
}

TEST_F(LevelLoading, ChangedWordsClearTheSavedStateOfTheLevelInProgress) {
    const struct {
        const char* stored;
        bool cleared;
    } cases[] = {{"CAT,DOG", false}, {"CAT,COW", true}, {"CAT, DOG", true}, {"CAT,DOG,", true}};
    NormalLevel(3, "CAT,DOG");
    levelNumLast = 3;
    // The raw texts are compared, not the split words, so a space after the comma or a comma at
    // the end counts as a change too.
    for (const auto& c : cases) {
        // Each load stores the main words again, so every case has to start from empty
        // preferences.
        Prefs().DeleteAll();
        Prefs().SetString("EnglishLevel_MainWords", c.stored);
        SaveLevelState();
        Level& level = Load(3);
        EXPECT_EQ(SavedStateKeys(), c.cleared ? 0 : 8) << c.stored;
        // Found words are read after the clearing. In the other order the level would still hold
        // CAT from the words it had before.
        EXPECT_EQ(level.foundedWords.Count(), c.cleared ? 0 : 1) << c.stored;
        EXPECT_EQ(Prefs().GetString("EnglishLevel_MainWords"), "CAT,DOG");
    }
}

TEST_F(LevelLoading, SplitsStackWordsAndDisplayWords) {
    const struct {
        const char* raw;
        Words stack;
        Words main;
    } cases[] = {
        {"ice cream,tea", {"icecream", "tea"}, {"ice cream", "tea"}},
        {"\u0622\u0628,CAT",
         {"\u0627\u0628", "CAT"},
         {"\u0622\u0628", "CAT"}},  // alef with madda: stack only
        {"ice\u200Ccream,a  b,,CAT,CAT", {"icecream", "ab", "", "CAT"}, {"ice cream", "a b", "", "CAT"}},
        {"a   b", {"ab"}, {"a  b"}},  // one pass: three spaces become two
    };
    // Tile words lose their spaces, while display words keep one where there were two or a
    // zero-width non-joiner. The empty entry stays in both lists and the second CAT leaves both,
    // so an index means the same word in each. In the last case one pass turns the first two of
    // three spaces into one, which leaves two.
    for (const auto& c : cases) {
        Table("LevelsSheet", std::string("Term,English\nLevel1,\"") + c.raw + "\"\n");
        Level& level = Load(1);
        EXPECT_EQ(level.stackWords, c.stack) << c.raw;
        EXPECT_EQ(level.mainWords, c.main) << c.raw;
    }
}

TEST_F(LevelLoading, AWordWiderThanAnyBoardIsLeftOutWithALine) {
    // One letter over the limit, with the next word exactly at it, so both sides of the edge are
    // tested.
    const std::string wide(Level::kMaxWordLetters + 1, 'A');
    const std::string widest(Level::kMaxWordLetters, 'B');
    NormalLevel(2, "CAT," + wide + "," + widest);
    engine::LogCapture log;
    Level& level = Load(2);
    // The wide word leaves an empty entry instead of disappearing, so the words after it keep
    // their place beside their display words.
    EXPECT_EQ(level.stackWords, (Words{"CAT", "", widest}));
    EXPECT_EQ(level.mainWords.size(), 3u) << "every stack word keeps its display word";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "more than a board holds"), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Level 2"));
}

TEST_F(LevelLoading, AWordHoldingAControlCharacterIsLeftOutWithALine) {
    // No tile shows a control character; a zero letter would read as an empty slot on the board.
    for (const std::string& bad : {std::string("B\0X", 3), std::string("D\tG"), std::string("E\u0085F")}) {
        // The zero letter needs the explicit length of 3, as a plain literal would end at it.
        // U+0085 takes two bytes in UTF-8, neither of them below 0x20, so a check for small bytes
        // alone would miss it.
        NormalLevel(2, "CAT," + bad + ",SUN");
        engine::LogCapture log;
        Level& level = Load(2);
        EXPECT_EQ(level.stackWords, (Words{"CAT", "", "SUN"}));
        EXPECT_EQ(level.mainWords.size(), 3u) << "every stack word keeps its display word";
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "holds a control character"), 1u);
    }
}

TEST_F(LevelLoading, SentenceSubjectsReadInTheLanguagesDirection) {
    Table("SubjectsSheet",
          "Term,English,Persian\nSubject1,&I have a&red&Colours&,&I have a&red&Colours&\n"
          "Subject2,Plain,Plain\nSubject3,odd&one&,odd&one&\n");
    const struct {
        const char* language;
        int level;
        const char* name;
        Words sentences;
    } cases[] = {
        {"English", 1, "Colours", {"I have a", "red"}},
        {"Persian", 1, "I have a", {"Colours", "red"}},
        {"English", 2, "Plain", {}},
        {"English", 3, "one", {}},
    };
    for (const auto& c : cases) {
        Language(c.language);
        Level& level = Load(c.level);
        EXPECT_EQ(level.levelName, c.name) << c.language << c.level;
        EXPECT_EQ(level.sentences, c.sentences) << c.language << c.level;
        // Level 3 does not start with & and yields no sentences, yet still counts as a sentence
        // subject. Plain text without & does not.
        EXPECT_EQ(level.sentenceType, c.level != 2);
    }
}

TEST_F(LevelLoading, PersianWordsStayPairedWithTheirDisplayForms) {
    Table("LevelsSheet", "Term,English,Persian\nLevel1,\"RED,BLUE\",\"سبز,آبی\"\n");
    Language("Persian");
    Level& level = Load(1);
    // Alef with madda becomes plain alef in the tile word, while the display word keeps it.
    EXPECT_EQ(level.stackWords, (Words{"سبز", "ابی"}));
    // Display words are stored as joined letter shapes in the order they are drawn from left to
    // right: the first word starts with its last letter, zain, and ends with its first, seen.
    EXPECT_EQ(level.mainWords, (Words{"\uFEB0\uFE92\uFEB3", "\uFBFD\uFE91\uFE81"}));
}

TEST_F(LevelLoading, AnEnglishFallBackInARightToLeftLanguageKeepsItsWordOrder) {
    NormalLevel(1, "CAT,DOG,FISH", "&The # sleeps&Pets&");
    Language("Arabic");
    Level& level = Load(1);
    EXPECT_EQ(level.stackWords, (Words{"CAT", "DOG", "FISH"}));
    // The Arabic column has no words, so the English ones are shown. Direction follows the text
    // that was found, not the language chosen; otherwise CAT would be displayed as TAC.
    EXPECT_EQ(level.mainWords, level.stackWords);
    EXPECT_EQ(level.levelName, "Pets");
    EXPECT_EQ(level.sentences, (Words{"The # sleeps"}));
}

TEST_F(LevelLoading, FoundWordsBelongToTheLevelInProgressOnly) {
    NormalLevel(2, "CAT,DOG");
    NormalLevel(4, "COW,PIG");
    Prefs().SetStringArray("EnglishLevel_foundedWords", {"COW"});
    levelNumLast = 4;

    Level& earlier = Load(2);
    EXPECT_EQ(earlier.foundedWords.Count(), 0);
    // The word is kept in memory for this replay, but the stored list, which belongs to level 4,
    // stays as it was.
    earlier.foundedWords.Add("CAT");
    EXPECT_TRUE(earlier.foundedWords.Contains("CAT"));
    EXPECT_EQ(Prefs().GetStringArray("EnglishLevel_foundedWords"), (Words{"COW"}));

    // No main words are stored yet, and that does not count as a change, so the stored COW
    // survives the load.
    Level& current = Load(4);
    EXPECT_EQ(current.foundedWords.ToArray(), (Words{"COW"}));
    current.foundedWords[0] = "HEN";  // the indexer does not save
    EXPECT_EQ(Prefs().GetStringArray("EnglishLevel_foundedWords"), (Words{"COW"}));
    // Add writes the whole array, which also brings the earlier unsaved HEN into the preferences.
    current.foundedWords.Add("PIG");
    EXPECT_EQ(Prefs().GetStringArray("EnglishLevel_foundedWords"), (Words{"HEN", "PIG"}));
    // An index past the end is ignored and leaves the list as it is.
    current.foundedWords.RemoveAt(7);
    current.foundedWords.Remove("HEN");
    EXPECT_EQ(Prefs().GetStringArray("EnglishLevel_foundedWords"), (Words{"PIG"}));
}

// Language and type keep saved states apart. Persian has no prefix and normal levels have no
// suffix, so these two parts must stay as they are for stored progress to be found again.
TEST_F(LevelLoading, KeysCarryTheLanguagePrefixAndTheLevelTypeSuffix) {
    const struct {
        const char* language;
        LevelType type;
        const char* key;
    } cases[] = {
        {"Persian", LevelType::Daily, "Level_foundedWords_Daily"},
        {"English", LevelType::Daily, "EnglishLevel_foundedWords_Daily"},
        {"Turkish", LevelType::Normal, "TurkishLevel_foundedWords"},
        {"Arabic", LevelType::DailyOnePic, "ArabicLevel_foundedWords_DailyOnePic"},
    };
    for (const auto& c : cases) {
        Language(c.language);
        EXPECT_EQ(FoundedWordsArray::keyName(c.type), c.key);
    }
}

TEST_F(LevelLoading, ALanguageWithoutItsPrefixTermUsesItsName) {
    // Drops the table set up by the fixture, so that the Spanish text is really missing instead of
    // coming from there.
    loc->Source().Clear();
    Table("UISheet", "Term,English,Spanish\nLanguage,English,\n");
    Language("Spanish");
    engine::LogCapture log;
    // The language name takes the place of the missing prefix. Without it Spanish would use bare
    // keys, the same ones as Persian.
    EXPECT_EQ(FoundedWordsArray::keyName(LevelType::Normal), "SpanishLevel_foundedWords");
    I2Helper::CheckSavePrefTerm();  // as the content load does
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no text in Spanish"));
}

}  // namespace
}  // namespace tilefall::test
