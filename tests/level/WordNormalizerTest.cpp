// Dictionary and level spellings turn into the letters the tiles of each language carry.
#include <gtest/gtest.h>

#include "level/CodePoints.h"
#include "level/TileAlphabet.h"
#include "level/WordNormalizer.h"

namespace tilefall::test {
namespace {

// One row: word is the spelling that goes in, and tiles is the exact UTF-8 text expected back.
// Both the big table and the table of foreign letters use it.
struct Case {
    const char* language;
    const char* word;
    const char* tiles;
};

// Each tile spelling is made of letters of the language's shipped alphabet.
const Case kCases[] = {
    {"English", "cat", "CAT"},
    {"English", "ice cream", "ICECREAM"},
    {"English", "Zebra", "ZEBRA"},
    {"Spanish", "niño", "NIÑO"},
    {"Spanish", "NIÑO", "NIÑO"},
    {"Spanish", "árbol", "ARBOL"},
    {"Spanish", "canción", "CANCION"},
    {"Spanish", "pingüino", "PINGUINO"},
    {"Spanish", "ÉXITO", "EXITO"},
    {"Turkish", "istanbul", "İSTANBUL"},
    {"Turkish", "ılık", "ILIK"},
    {"Turkish", "İnek", "İNEK"},
    {"Turkish", "KIRMIZI", "KIRMIZI"},
    {"Turkish", "çiçek", "ÇİÇEK"},
    {"Turkish", "dağ", "DAĞ"},
    {"Turkish", "şöför", "ŞÖFÖR"},
    {"Turkish", "kâğıt", "KAĞIT"},
    {"Russian", "ёлка", "ЕЛКА"},
    {"Russian", "ЁЖ", "ЕЖ"},
    {"Russian", "кошка", "КОШКА"},
    {"Russian", "йогурт", "ЙОГУРТ"},
    {"Persian", "می\u200Cروم", "میروم"},
    {"Persian", "آب", "اب"},
    {"Persian", "كتاب", "کتاب"},
    {"Persian", "علي", "علی"},
    {"Persian", "مدرسة", "مدرسه"},
    {"Persian", "\uFB58\uFEEE\uFEDB", "پوک"},  // presentation forms
    {"Persian", "پائیز", "پائیز"},
    {"Arabic", "كَتَبَ", "كتب"},      // harakat
    {"Arabic", "مُدَرِّسَةٌ", "مدرسة"},  // shadda, tanween; ة kept
    {"Arabic", "أحمد", "احمد"},
    {"Arabic", "إسلام", "اسلام"},
    {"Arabic", "آخر", "اخر"},
    {"Arabic", "مستشفى", "مستشفى"},  // ى kept
    {"Arabic", "سؤال", "سؤال"},
    {"Arabic", "كـتـاب", "كتاب"},                           // tatweel
    {"Arabic", "\uFEE3\uFEAE\uFEA3\uFE92\uFE8E", "مرحبا"},  // presentation forms
    {"Arabic", "\uFEFB\uFE8E", "لاا"},                      // lam-alef ligature
    {"Arabic", "\uFEF7", "لا"},                             // lam with alef with hamza
    {"Arabic", "کتاب", "كتاب"},                             // Persian kaf
};

// Two things are checked for each row: that the normaliser gives the expected spelling, and that
// this spelling can be laid with the tiles of the shipped alphabet.
TEST(WordNormalizer, TurnsSpellingsIntoTileLetters) {
    for (const Case& c : kCases) {
        const WordNormalizer normalizer(c.language);
        EXPECT_EQ(normalizer.Normalize(c.word), c.tiles) << c.language << " " << c.word;
        const TileAlphabet* alphabet = TileAlphabet::ForLanguage(c.language);
        ASSERT_NE(alphabet, nullptr) << c.language;
        // This checks the expected column rather than the normaliser's result, so a typing slip in
        // the table, such as a Persian kaf in an Arabic row, is caught as well. FirstForeign gives
        // an empty optional when all letters belong to the alphabet.
        EXPECT_FALSE(alphabet->FirstForeign(CodePoints::Decode(c.tiles))) << c.language << " " << c.tiles;
    }
}

// A letter that the language cannot map stays in the result as it was. Dropping it would turn café
// into the valid-looking CAF; kept, it lets FirstForeign point to it. The last row shows that a
// language without rules of its own still loses spaces and the zero-width non-joiner, but keeps
// its lower case.
TEST(WordNormalizer, LeavesForeignLettersVisible) {
    const Case cases[] = {
        {"English", "café", "CAFé"},  // accents are not folded in English
        {"Spanish", "ça", "çA"},
        {"Turkish", "wax", "WAX"},  // upper case, but no Turkish letters
        {"Russian", "cat", "cat"},  // Latin letters are not Russian
        {"Other", "ab\u200Cc d", "abc\u0064"},
    };
    for (const Case& c : cases) {
        const WordNormalizer normalizer(c.language);
        EXPECT_EQ(normalizer.Normalize(c.word), c.tiles) << c.language << " " << c.word;
    }
    const TileAlphabet* english = TileAlphabet::ForLanguage("English");
    ASSERT_NE(english, nullptr);
    // Letters gives code points where Normalize gives UTF-8, so its result can go straight to
    // FirstForeign.
    EXPECT_EQ(english->FirstForeign(WordNormalizer("English").Letters("café")), U'é');
    // A and X follow or precede nothing here: the first foreign letter in word order is reported,
    // and W comes first.
    EXPECT_EQ(TileAlphabet::ForLanguage("Turkish")->FirstForeign(U"WAX"), U'W');
}

// In Turkish i becomes İ and ı becomes I. If both became I, the two different words kil and kıl
// would share one tile spelling.
TEST(WordNormalizer, TurkishDottedAndDotlessIStayApart) {
    const WordNormalizer turkish("Turkish");
    EXPECT_NE(turkish.Normalize("kil"), turkish.Normalize("kıl"));
    EXPECT_EQ(turkish.Normalize("kil"), "KİL");
    EXPECT_EQ(turkish.Normalize("kıl"), "KIL");
    // An English normaliser folds both i's the Latin way: i → I, ı unchanged.
    EXPECT_EQ(WordNormalizer("English").Normalize("kil"), "KIL");
}

TEST(WordNormalizer, CapitalsOfCasedAlphabets) {
    // The cast makes a failure print the number of the code point, which is readable in a log even
    // where the letter is not.
    for (char32_t c : std::u32string(U"AZÉÑÇĞİŞÖÜЁЯА")) EXPECT_TRUE(WordNormalizer::IsCapital(c)) << int(c);
    // Arabic letters have no case, so they count as not capital, like the digit and the
    // apostrophe. Otherwise a filter that leaves out capitalised entries would lose such words.
    for (char32_t c : std::u32string(U"azéñçğışöüёяаاب1'"))
        EXPECT_FALSE(WordNormalizer::IsCapital(c)) << int(c);
}

TEST(CodePoints, DecodesAndEncodesUtf8) {
    // The five characters take 1, 2, 2, 3 and 4 bytes, so each UTF-8 sequence length is covered in
    // both directions.
    const std::string text = "aÑ\u0627\u20AC\U0001F600";
    EXPECT_EQ(CodePoints::Decode(text), U"aÑ\u0627\u20AC\U0001F600");
    EXPECT_EQ(CodePoints::Encode(CodePoints::Decode(text)), text);
    // C3 opens a two-byte sequence, but the string ends there. The incomplete sequence becomes one
    // U+FFFD and the letter before it survives.
    EXPECT_EQ(CodePoints::Decode("a\xC3"), std::u32string(U"a\uFFFD"));
    // These three bytes would spell U+0000 in a longer form than UTF-8 permits. Each byte is
    // replaced on its own, hence three marks and not one.
    EXPECT_EQ(CodePoints::Decode("\xE0\x80\x80"), std::u32string(U"\uFFFD\uFFFD\uFFFD"));  // overlong
    EXPECT_EQ(CodePoints::Name(U'\u0623'), "U+0623");
}

}  // namespace
}  // namespace tilefall::test
