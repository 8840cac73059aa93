// Dictionary entries become the words-pot list: tile spellings of plain 2 to 8 letter words.
#include <gtest/gtest.h>

#include <sstream>

#include "level/TileAlphabet.h"
#include "level/WordListFilter.h"

namespace tilefall::test {
namespace {

// ASSERT needs a void function, so a missing alphabet is only reported here. The empty alphabet
// then stands in for it, so that no null pointer is dereferenced and the test runs on.
WordListFilter FilterFor(const char* language) {
    const TileAlphabet* alphabet = TileAlphabet::ForLanguage(language);
    EXPECT_NE(alphabet, nullptr) << language;
    return WordListFilter(WordNormalizer(language), alphabet ? *alphabet : TileAlphabet());
}

// Each row sends one raw dictionary line through Accept. A row can be left out for its length, for
// a capital in the entry, or for a character that has no tile in that language. Length is counted
// in letters, not bytes: NIÑO is four letters in five bytes.
TEST(WordListFilter, KeepsPlainWordsInTileLetters) {
    const struct {
        const char* language;
        const char* entry;
        const char* kept;  // nullptr: left out
    } cases[] = {
        {"English", "cat", "CAT"},
        {"English", "ox", "OX"},
        {"English", "a", nullptr},            // one letter
        {"English", "aardvark", "AARDVARK"},  // eight letters
        {"English", "aardvarks", nullptr},    // nine
        {"English", "Paris", nullptr},        // a name
        {"English", "NASA", nullptr},         // an abbreviation
        {"English", "cat's", nullptr},        // apostrophe
        {"English", "café", nullptr},         // é is no English tile
        {"English", "well-off", nullptr},     // hyphen
        {"English", "ice cream", nullptr},    // a phrase
        {"English", "dog\r", "DOG"},          // CRLF list
        {"English", "", nullptr},
        {"English", "104334", nullptr},  // hunspell's entry count
        {"Spanish", "niño", "NIÑO"},
        {"Spanish", "acción", "ACCION"},
        {"Spanish", "Álvaro", nullptr},
        {"Turkish", "kitap/12,40", "KİTAP"},  // hunspell flags
        {"Turkish", "ılık/3", "ILIK"},
        {"Turkish", "Ankara/5", nullptr},
        {"Turkish", "Ankara'da", nullptr},
        {"Turkish", "wax", nullptr},
        {"Russian", "ёлка", "ЕЛКА"},
        {"Russian", "ЧПУ", nullptr},
        {"Russian", "достопримечательность", nullptr},
        {"Persian", "می\u200Cروم", "میروم"},
        {"Persian", "آب", "اب"},
        {"Arabic", "إذًا/1", "اذا"},             // flags, tanween, hamza on alef
        {"Arabic", "يوضب/253\t23623", "يوضب"},  // flag alias and fields
        {"Arabic", "::::::::", nullptr},
    };
    for (const auto& c : cases) {
        // Accept gives an optional: the tile spelling, or nothing when the entry is left out.
        const auto kept = FilterFor(c.language).Accept(c.entry);
        if (c.kept) {
            // value_or turns a wrongly rejected entry into a readable mismatch instead of reading
            // an empty optional.
            EXPECT_EQ(kept.value_or("<left out>"), c.kept) << c.language << " " << c.entry;
        } else {
            // The streamed part is evaluated only when the expectation fails, which is when kept
            // holds a word, so *kept does not read an empty optional.
            EXPECT_FALSE(kept) << c.language << " " << c.entry << " -> " << *kept;
        }
    }
}

TEST(WordListFilter, BuildsASortedListWithoutRepeats) {
    // Of these nine lines, "3" is a count, and Cat and Résumé start with a capital, so the three
    // are left out. The two árbol and the arbol all become ARBOL and merge into one word, which
    // leaves ARBOL, CAT, DOG and ZEBRA.
    std::istringstream in("3\nzebra\ncat\nCat\nRésumé\nárbol\nárbol\narbol\ndog\n");
    WordListFilter::Counts counts;
    const auto words = FilterFor("Spanish").Build(in, &counts);
    EXPECT_EQ(words, (std::vector<std::string>{"ARBOL", "CAT", "DOG", "ZEBRA"}));
    // entries counts each line read, including the rejected and repeated ones; words counts what
    // is left after sorting and merging.
    EXPECT_EQ(counts.entries, 9u);
    EXPECT_EQ(counts.words, 4u);
    std::ostringstream out;
    WordListFilter::Write(words, out);
    // The last word ends with a newline too.
    EXPECT_EQ(out.str(), "ARBOL\nCAT\nDOG\nZEBRA\n");
}

}  // namespace
}  // namespace tilefall::test
