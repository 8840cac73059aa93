// Loading a words-pot list for lookup, and the lists the build made.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "level/WordsPotDictionary.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

// A list need not be tidy to load: this one is unsorted, mixes CRLF with LF, has a blank line and
// a repeated CAT, and ends without a newline. Its six lines hold four different words.
TEST(WordsPotDictionary, LooksUpTheWordsOfAList) {
    TempDir dir;
    // Binary mode keeps the line endings exactly as written here.
    std::ofstream(dir.path() / "Test.txt", std::ios::binary) << "DOG\r\nCAT\n\nCAT\nÑU\nZEBRA";
    const auto d = WordsPotDictionary::Load(dir.path() / "Test.txt");
    EXPECT_EQ(d.size(), 4u);
    for (const char* word : {"CAT", "DOG", "ÑU", "ZEBRA"}) EXPECT_TRUE(d.Contains(word)) << word;
    // Lookup matches whole words byte for byte. A prefix (CA), a longer word (CATS), another case
    // and a left-over line ending all miss, and the blank line has not become an empty word.
    for (const char* word : {"", "CA", "CATS", "cat", "DOG\r", "ZEBRA\n", "A"})
        EXPECT_FALSE(d.Contains(word)) << word;
}

TEST(WordsPotDictionary, MissingListsAreEmpty) {
    TempDir dir;
    engine::LogCapture log;
    // A missing file gives an empty dictionary and a warning rather than an error the caller must
    // handle.
    EXPECT_TRUE(WordsPotDictionary::Load(dir.path() / "None.txt").empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "None.txt"));

    const std::vector<std::filesystem::path> folders = {dir.path()};
    std::ofstream(dir.path() / "English.txt") << "CAT\n";
    EXPECT_TRUE(WordsPotDictionary::ForLanguage("English", folders).Contains("CAT"));
    EXPECT_TRUE(WordsPotDictionary::ForLanguage("Klingon", folders).empty());
    // English.txt lies in the folder, but a name with a path step does not reach it.
    EXPECT_TRUE(WordsPotDictionary::ForLanguage("../English", folders).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no word list for Klingon"));
}

// The lists of the build folder, made from the installed word-list packages.
TEST(WordsPotDictionary, BuildMadeAListForEveryLanguage) {
    const struct {
        const char* language;
        std::vector<const char*> words;
        std::vector<const char*> absent;
    } lists[] = {
        {"English", {"CAT", "DOG", "HOUSE"}, {"PARIS", "cat", "ABACUSES1"}},
        {"Spanish", {"NIÑO", "ARBOL", "CASA"}, {"ÁRBOL", "casa"}},
        {"Turkish", {"KİTAP", "KIRMIZI", "EV"}, {"KITAP", "ANKARA"}},
        {"Russian", {"КОШКА", "ЕЛКА", "ДОМ"}, {"ЁЛКА", "кошка"}},
        {"Persian", {"کتاب", "اب", "سیب"}, {"آب", "كتاب"}},
        {"Arabic", {"كتاب", "مدرسة", "اسد"}, {"أسد", "كِتاب"}},
    };
    for (const auto& list : lists) {
        // Without a folder list the call uses its default folders, so this test needs the built
        // lists in place.
        const auto d = WordsPotDictionary::ForLanguage(list.language);
        // A floor rather than an exact size, since the lists depend on the installed packages.
        EXPECT_GT(d.size(), 10000u) << list.language;
        for (const char* w : list.words) EXPECT_TRUE(d.Contains(w)) << list.language << " " << w;
        // The absent words are mostly spellings that normalising should have changed, such as
        // ÁRBOL beside ARBOL, or names such as PARIS.
        for (const char* w : list.absent) EXPECT_FALSE(d.Contains(w)) << list.language << " " << w;
    }
}

}  // namespace
}  // namespace tilefall::test
