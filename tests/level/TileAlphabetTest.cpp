// Tile alphabets: the shipped ones and broken files.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "level/TileAlphabet.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

TEST(TileAlphabet, ShipsOneForEveryLanguage) {
    // The sizes are exact, so adding or dropping a single letter in a shipped alphabet fails here.
    const struct {
        const char* language;
        std::size_t letters;
    } shipped[] = {{"English", 26}, {"Persian", 33}, {"Turkish", 29},
                   {"Arabic", 33},  {"Spanish", 27}, {"Russian", 32}};
    for (const auto& s : shipped) {
        const TileAlphabet* alphabet = TileAlphabet::ForLanguage(s.language);
        // ASSERT leaves the test on a null alphabet. That guards the next line and also the
        // unchecked dereferences below the loop, whose four languages are all in this table.
        ASSERT_NE(alphabet, nullptr) << s.language;
        EXPECT_EQ(alphabet->Letters().size(), s.letters) << s.language;
    }
    EXPECT_TRUE(TileAlphabet::ForLanguage("Spanish")->Contains(U'Ñ'));
    // Ё has no tile of its own, which fits the count of 32; WordNormalizer turns it into Е.
    EXPECT_FALSE(TileAlphabet::ForLanguage("Russian")->Contains(U'Ё'));
    EXPECT_TRUE(TileAlphabet::ForLanguage("Turkish")->Contains(U'İ'));
    EXPECT_TRUE(TileAlphabet::ForLanguage("Turkish")->Contains(U'I'));
    // Alef with hamza (U+0623) is no Arabic tile, while teh marbuta (U+0629) is one.
    EXPECT_FALSE(TileAlphabet::ForLanguage("Arabic")->Contains(U'\u0623'));
    EXPECT_TRUE(TileAlphabet::ForLanguage("Arabic")->Contains(U'\u0629'));
}

TEST(TileAlphabet, RejectsBrokenFilesAndOddNames) {
    TempDir dir;
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load reads it.
        std::ofstream(dir.path() / "Two.txt") << "# comment\nA\nBC\n";
        std::ofstream(dir.path() / "Good.txt") << "# comment\r\nA\r\n\r\nB\r\nA\r\n";
    }
    engine::LogCapture log;
    EXPECT_FALSE(TileAlphabet::Load(dir.path() / "Two.txt"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "line 3"));
    EXPECT_FALSE(TileAlphabet::Load(dir.path() / "Missing.txt"));
    const auto good = TileAlphabet::Load(dir.path() / "Good.txt");
    ASSERT_TRUE(good);
    // CRLF endings, the blank line and the second A leave no trace: the letters come out once
    // each, in file order.
    EXPECT_EQ(good->Letters(), U"AB");

    EXPECT_NE(TileAlphabet::ForLanguage(dir.path(), "Good"), nullptr);
    // A name with a path step gives null, just like a language that has no file.
    EXPECT_EQ(TileAlphabet::ForLanguage(dir.path(), "../Good"), nullptr);
    EXPECT_EQ(TileAlphabet::ForLanguage(dir.path(), "Klingon"), nullptr);
}

}  // namespace
}  // namespace tilefall::test
