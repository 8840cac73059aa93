// The content linter on a small content folder holding one fault of each kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "level/ContentLinter.h"
#include "level/InterfaceTerms.h"
#include "level/TileAlphabet.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

// Replaces any earlier file of that name. Binary mode keeps each \n as one byte on every platform,
// and the temporary stream closes at the end of its statement, so the text is on disk before a
// linter reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// GoogleTest builds a new fixture for each test, so a test may add or remove content files before
// it calls Lint without touching the others.
class ContentLinterTest : public testing::Test {
  protected:
    void SetUp() override {
        const auto c = dir.path() / "content";
        std::filesystem::create_directories(c / "alphabets");
        // The game's own alphabet files are copied in, so letters are judged by the real tile
        // sets; a missing source file throws here and fails the test.
        for (const std::string language : {"English", "Arabic", "Spanish"})
            std::filesystem::copy_file(TileAlphabet::Root() / (language + ".txt"),
                                       c / "alphabets" / (language + ".txt"));
        // English declares 4 levels but has rows 1, 2, 3 and 5, so Level4 is missing and Level5
        // lies beyond the count. BUTTERFLY has 9 letters, one too many, while ICE CREAM passes
        // with 8 because its space is not counted. The two Arabic words differ only in the form of
        // their first letter.
        Write(c / "sheets/LevelsSheet.csv",
              "Term,English,Arabic,Spanish\n"
              "LevelsCount,4,x,\n"
              "Level1,\"CAT,DOG\",\"أسد,اسد\",\n"
              "Level2,\"A,CAFÉ,DOG,DOG\",,\n"
              "Level3,\"SUN,MOON,BUTTERFLY,ICE CREAM\",,\n"
              "Level5,\"SEA,SKY\",,\n"
              "Levl7,\"OX,AX\",,\n");
        // 4294967296 is 2^32, one more than an unsigned 32-bit seed can hold. Seed5 is valid, so
        // Level5 still gets a board although it is beyond the count.
        Write(c / "sheets/SeedsSheet.csv",
              "Term,English,Arabic,Spanish\n"
              "Seed1,123,77,\n"
              "Seed2,-5,,\n"
              "Seed3,4294967296,,\n"
              "Seed5,9,,\n");
        // Subject1 has two # for CAT and DOG and passes; Subject2 has one for the four words of
        // Level2, where the repeated DOG counts again. Subject3 has no sentences, so there is no #
        // to compare.
        Write(c / "sheets/SubjectsSheet.csv",
              "Term,English,Arabic,Spanish\n"
              "Subject1,&The # and the #&Pets&,حيوان,\n"
              "Subject2,&One # here&Bad&,,\n"
              "Subject3,Sky,,\n");
        // The two ways a count and its levels can disagree: English has a level without a count,
        // Arabic a count without levels.
        Write(c / "sheets/DailyLevels.csv",
              "Term,English,Arabic,Spanish\n"
              "LevelsCount,,2,\n"
              "Level1,\"SUN,MOON\",,\n");
        Write(c / "sheets/DailySeeds.csv", "Term,English,Arabic,Spanish\nSeed1,5,,\n");
        Write(c / "sheets/DailySubjects.csv", "Term,English,Arabic,Spanish\nSubject1,Sky,,\n");
        Write(c / "sheets/DailyPicLevels.csv",
              "Term,English,Arabic,Spanish\nLevelsCount,2,,\nLevel1,\"RED,TAN\",,\nLevel2,\"BLUE,GREY\",,\n");
        Write(c / "sheets/DailyPicSeeds.csv", "Term,English,Arabic,Spanish\nSeed1,1,,\nSeed2,2,,\n");
        Write(c / "sheets/DailyPicSubjects.csv",
              "Term,English,Arabic,Spanish\nSubject1,Red,,\nSubject2,Blue,,\n");
        // Picture numbers start at 0: with two pictures, 1 is the last valid number and 2 is one
        // past the end.
        Write(c / "sheets/DailyPicURLs.csv", "Term,English,Arabic,Spanish\nURL1,1,,\nURL2,2,,\n");
        Write(c / "pictures/English_LevelsPics.txt", "red\nblue\n");
        Write(c / "texts/UISheet.csv",
              "Term,English,Arabic,Spanish\nLanguage,English,Arabic,Spanish\nRTL,no,,no\n");
    }

    // An empty list checks all the languages of the content.
    ContentLinter Lint(const std::vector<std::string>& languages = {}) {
        ContentLinter linter(dir.path() / "content");
        // The callback keeps a pointer to the fixture, so the returned linter must not outlive the
        // test. It stands in for real board building and must be set before Run.
        linter.SetBoardCheck([this](const ContentLinter::BoardLevel& level) {
            boards.push_back(std::string(LevelTypeName(level.type)) + std::to_string(level.number) + ":" +
                             std::to_string(level.seed));
            // 4 reshuffles are reported and 3 are accepted, so the two answers stand on either
            // side of the limit.
            return level.type == LevelType::Normal && level.number == 1 ? 4 : 3;
        });
        linter.Run(languages);
        return linter;
    }

    // The messages of the errors of one term.
    static std::vector<std::string> ErrorsOf(const ContentLinter& linter, const std::string& language,
                                             const std::string& term) {
        std::vector<std::string> messages;
        for (const auto& e : linter.errors())
            if (e.language == language && e.term == term) messages.push_back(e.message);
        return messages;
    }

    TempDir dir;
    // One entry per board check in call order, such as Normal1:123 for type, number and seed. Lint
    // does not clear it, so a second call in one test would append.
    std::vector<std::string> boards;
};

TEST_F(ContentLinterTest, NamesEveryFaultByItsTerm) {
    const ContentLinter linter = Lint();
    const struct {
        const char* language;
        const char* term;
        const char* fragment;
    } expected[] = {
        {"English", "LevelsSheet/Level1", "needs 4 automatic reshuffles"},
        {"English", "LevelsSheet/Level2", "\"A\" has fewer than 2 tile letters"},
        {"English", "LevelsSheet/Level2", "\"CAFÉ\": the letter \"É\" (U+00C9) is not a English tile letter"},
        {"English", "LevelsSheet/Level2", "\"DOG\" appears twice"},
        {"English", "LevelsSheet/Level3", "\"BUTTERFLY\" has more than 8 tile letters"},
        {"English", "LevelsSheet/Level4", "LevelsSheet/Level4 is missing: the levels count is 4"},
        {"English", "LevelsSheet/Level5", "beyond the levels count 4"},
        {"English", "LevelsSheet/Levl7", "not a level term"},
        {"English", "SeedsSheet/Seed2", "\"-5\" is not an unsigned 32-bit decimal"},
        {"English", "SeedsSheet/Seed3", "\"4294967296\" is not an unsigned 32-bit decimal"},
        {"English", "SubjectsSheet/Subject2", "the sentences hold 1 \"#\" for 4 words"},
        {"English", "SubjectsSheet/Subject5", "no subject"},
        {"English", "DailyLevels/LevelsCount", "missing, but the language has 1 levels"},
        {"English", "DailyPicURLs/URL2", "\"2\" is not in the picture set English_LevelsPics (2 pictures)"},
        {"Arabic", "LevelsSheet/LevelsCount", "\"x\" is not a decimal integer"},
        {"Arabic", "LevelsSheet/Level1",
         "the letter \"أ\" (U+0623) is not a Arabic tile letter; in tile letters: \"اسد\""},
        {"Arabic", "LevelsSheet/Level1", "\"أسد\" and \"اسد\" are the same word in tile letters"},
        {"Arabic", "DailyLevels/LevelsCount", "the levels count is 2 but the language has no levels"},
        {"Arabic", "UISheet/RTL", "no text in Arabic"},
    };
    for (const auto& e : expected) {
        const auto messages = ErrorsOf(linter, e.language, e.term);
        EXPECT_TRUE(
            std::any_of(messages.begin(), messages.end(),
                        [&](const std::string& m) { return m.find(e.fragment) != std::string::npos; }))
            << e.language << " " << e.term << ": no error with \"" << e.fragment << "\"";
    }
    // With every row above matched, the equal total of 19 shows that the linter reports nothing
    // beyond the planted faults.
    EXPECT_EQ(linter.errors().size(), std::size(expected));
    // Only levels with sound words and a seed get a board; 3 reshuffles are still fine.
    EXPECT_EQ(boards, (std::vector<std::string>{"Normal1:123", "Normal5:9", "Daily1:5", "DailyOnePic1:1",
                                                "DailyOnePic2:2"}));
}

TEST_F(ContentLinterTest, ReportsEachSheetOfEachLanguage) {
    const ContentLinter linter = Lint();
    struct Row {
        std::string language, sheet;
        // Levels counts the level rows that have text, not the declared count: English has 4 from
        // rows 1, 2, 3 and 5. For UISheet it is the number of terms, 2 even for Arabic, whose RTL
        // is blank.
        int levels, errors;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
    for (const auto& s : linter.sheets()) rows.push_back({s.language, s.sheet, s.levels, s.errors});
    // Errors in the seeds and subjects sheets count towards their levels sheet: the English 12 are
    // 8 from LevelsSheet, 2 from SeedsSheet and 2 from SubjectsSheet. Languages follow the header
    // order.
    const std::vector<Row> expected = {
        {"English", "LevelsSheet", 4, 12},   {"English", "DailyLevels", 1, 1},
        {"English", "DailyPicLevels", 2, 1}, {"English", "UISheet", 2, 0},
        {"Arabic", "LevelsSheet", 1, 3},     {"Arabic", "DailyLevels", 0, 1},
        {"Arabic", "DailyPicLevels", 0, 0},  {"Arabic", "UISheet", 2, 1},
        {"Spanish", "LevelsSheet", 0, 0},    {"Spanish", "DailyLevels", 0, 0},
        {"Spanish", "DailyPicLevels", 0, 0}, {"Spanish", "UISheet", 2, 0},
    };
    // Stops the test on a length mismatch, since the loop indexes both lists by the same position.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(rows[i] == expected[i]) << rows[i].language << " " << rows[i].sheet << ": "
                                            << rows[i].levels << " levels, " << rows[i].errors << " errors";
}

TEST_F(ContentLinterTest, ChecksOnlyTheChosenLanguagesAndLeavesTheGamesAlphabets) {
    // Taken before the run, so that the pointer comparison at the end shows the game still gets
    // the same alphabet object and not one loaded from the test folder.
    const TileAlphabet* game = TileAlphabet::ForLanguage("Spanish");
    const ContentLinter linter = Lint({"Spanish"});
    EXPECT_TRUE(linter.errors().empty());
    EXPECT_EQ(linter.sheets().size(), 4u);
    EXPECT_EQ(TileAlphabet::ForLanguage("Spanish"), game);
}

TEST_F(ContentLinterTest, ReportsBrokenTablesAndMissingAlphabets) {
    const auto c = dir.path() / "content";
    Write(c / "texts/Broken.csv", "Term,English\nA,\"open\n");
    Write(c / "texts/Twice.csv", "Term,English,Arabic,Spanish\nA,x,y,z\nA,x,y,z\n");
    std::filesystem::remove(c / "alphabets/Spanish.txt");
    const ContentLinter linter = Lint({"Spanish"});
    std::vector<std::string> terms;
    for (const auto& e : linter.errors()) terms.push_back(e.term);
    // The whole list is compared, so order matters too. A table that cannot be parsed is named by
    // its file name without extension, a repeated term by table and term, and an alphabet by its
    // path inside the content folder.
    EXPECT_EQ(terms, (std::vector<std::string>{"Broken", "Twice/A", "alphabets/Spanish.txt"}));
}

TEST(ContentLinterGameTerms, EveryTermTheGameAsksForHasATextInEveryLanguage) {
    ContentLinter linter(std::filesystem::path(TILEFALL_SOURCE_DIR) / "content");
    // Without this stop, content that failed to load could leave the loop below with nothing to
    // check.
    ASSERT_EQ(linter.Languages().size(), 6u);
    linter.SetGameTerms(InterfaceTerms::kAll);
    linter.Run();
    // Other content errors are ignored here; only a game term without text fails the test.
    for (const auto& e : linter.errors())
        EXPECT_EQ(e.message.find("the game asks for it"), std::string::npos) << e.language << " " << e.term;

    // A term that surely has no text proves that the linter does give the message searched for
    // above, so that loop cannot pass merely because the wording changed.
    const std::string_view missing[] = {"MenuSheet/NoSuchTerm"};
    linter.SetGameTerms(missing);
    linter.Run({"Persian"});
    EXPECT_TRUE(std::any_of(linter.errors().begin(), linter.errors().end(), [](const auto& e) {
        return e.language == "Persian" && e.term == "MenuSheet/NoSuchTerm" &&
               e.message == "the game asks for it, but Persian has no text";
    }));
}

}  // namespace
}  // namespace tilefall::test
