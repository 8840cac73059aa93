/*
 * Checks how CSV tables become terms and how the text for the current language is found among
 * them. A LanguageSource reads tables from text, files or folders and puts the table's name before
 * each term, as in "T/All". A LocalizationManager owns such a source, keeps the current language
 * and looks terms up in it, with a fall-back to other languages and a fix for right-to-left
 * display when asked. A language can be chosen only if a table has a column for it, so loading
 * comes first.
 */
#include "platform/LocalizationManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "tests/support/TempDir.h"

namespace platform {
namespace {

class LocalizationManagerTest : public testing::Test {
  protected:
    // The cells hold language codes, so a result tells which column it came from. An empty cell
    // counts as no translation. If the table does not load, the ASSERT keeps the test body from
    // running.
    void SetUp() override {
        ASSERT_TRUE(
            loc.Source().LoadText("Term,English,Persian,Turkish,Arabic\n"
                                  "All,en,fa,tr,ar\n"
                                  "NoTurkish,en,fa,,ar\n"
                                  "ArabicOnly,,,,ar\n"
                                  "PersianWord,,سلام,,\n",
                                  "T", "test"));
    }
    LocalizationManager loc;
};

// With Turkish chosen, NoTurkish has an empty Turkish cell and gives the English "en". ArabicOnly
// is empty in Turkish, English and Persian, so Arabic is the first language that has it. A term
// found nowhere gives empty text, with fall-back or without.
TEST_F(LocalizationManagerTest, FallsBackToEnglishThenToTheFirstLanguageWithTheTerm) {
    const struct {
        const char* language;
        const char* term;
        const char* withFallback;
        const char* withoutFallback;
    } cases[] = {
        {"Turkish", "T/All", "tr", "tr"},
        {"Turkish", "T/NoTurkish", "en", ""},
        {"Turkish", "T/ArabicOnly", "ar", ""},
        {"English", "T/Missing", "", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(loc.SetCurrentLanguage(c.language));
        // The second argument asks for the right-to-left fix, and the third allows the fall-back.
        EXPECT_EQ(loc.GetTranslation(c.term, false, true), c.withFallback) << c.language << " " << c.term;
        EXPECT_EQ(loc.GetTranslation(c.term, false, false), c.withoutFallback) << c.language << " " << c.term;
    }
    // The last row of the table left English chosen.
    ASSERT_TRUE(loc.SetCurrentLanguage("Turkish"));
    // Translate also reports which language supplied the text, which a caller needs in order to
    // tell a fall-back from a real translation.
    EXPECT_EQ(loc.Translate("T/ArabicOnly", false, true).language, "Arabic");
}

TEST_F(LocalizationManagerTest, FixesOnlyRightToLeftTextInARightToLeftLanguage) {
    // A code works in place of the name.
    ASSERT_TRUE(loc.SetCurrentLanguage("fa"));
    EXPECT_TRUE(loc.IsRight2Left());
    // The four letters come out as three glyphs, last one first: meem, the joined lam and alef,
    // then seen.
    EXPECT_EQ(loc.GetTranslation("T/PersianWord", true), "\uFEE1\uFEFC\uFEB3");
    EXPECT_EQ(loc.GetTranslation("T/PersianWord", false), "سلام");
    ASSERT_TRUE(loc.SetCurrentLanguage("English"));
    EXPECT_FALSE(loc.IsRight2Left());
    EXPECT_EQ(loc.GetTranslation("T/PersianWord", true), "سلام");  // served by fall-back, not fixed
}

TEST_F(LocalizationManagerTest, ChoosesLanguagesByNameOrCode) {
    EXPECT_EQ(loc.CurrentLanguage(), "English");
    EXPECT_TRUE(loc.SetCurrentLanguage("ar"));
    EXPECT_EQ(loc.CurrentLanguage(), "Arabic");
    EXPECT_FALSE(loc.SetCurrentLanguage("Klingon"));
    EXPECT_FALSE(loc.SetCurrentLanguage("es"));  // no Spanish column
    // Both refused calls left the earlier choice in place.
    EXPECT_EQ(loc.CurrentLanguage(), "Arabic");
    // A disabled language leaves the list and can no longer be chosen; the others keep the order
    // of their columns.
    loc.SetLanguageEnabled("Turkish", false);
    EXPECT_EQ(loc.EnabledLanguages(), (std::vector<std::string>{"English", "Persian", "Arabic"}));
    EXPECT_FALSE(loc.SetCurrentLanguage("Turkish"));
}

TEST(LanguageSource, MergesTablesAndSkipsOnlyTheBrokenRecords) {
    tilefall::test::TempDir dir;
    std::ofstream(dir.path() / "A.csv") << "Term,English\nOne,1\n";
    std::ofstream(dir.path() / "B.csv") << "Term,Persian,English\nTwo,\"۲\",2\n";
    // Zero is a whole record, while Three opens a quote that the file does not close.
    std::ofstream(dir.path() / "Broken.csv") << "Term,English\nZero,0\nThree,\"3\n";
    engine::LogCapture log;
    LanguageSource source;
    EXPECT_EQ(source.LoadFolder(dir.path()), 3u);
    EXPECT_FALSE(source.LoadFile(dir.path() / "Missing.csv"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Broken.csv has unreadable records: unclosed quote"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot read the table"));
    // Languages are listed once across all tables. B.csv puts Persian before English, yet English
    // stays first, so the cells of a table have to be placed by language and not by column number.
    EXPECT_EQ(source.Languages(), (std::vector<std::string>{"English", "Persian"}));
    // ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(source.Find("B/Two", source.LanguageIndex("English")), nullptr);
    EXPECT_EQ(*source.Find("B/Two", source.LanguageIndex("English")), "2");
    EXPECT_EQ(*source.Find("A/One", 0), "1");
    // The broken record is dropped alone: Zero, from the same file, can still be found below.
    EXPECT_FALSE(source.HasTerm("Broken/Three"));
    EXPECT_EQ(*source.Find("Broken/Zero", source.LanguageIndex("English")), "0");
}

// The address carries a key, so the getter returns it whole but setting it may not write it to the
// log. The check names no level, so it is not limited to warnings or errors.
TEST(LanguageSource, KeepsTheSpreadsheetAddressOutOfTheLog) {
    engine::LogCapture log;
    LanguageSource source;
    source.SetGoogleWebServiceUrl("https://example.invalid/exec?key=secret");
    EXPECT_EQ(source.GoogleWebServiceUrl(), "https://example.invalid/exec?key=secret");
    EXPECT_FALSE(log.Contains("secret"));
}

}  // namespace
}  // namespace platform
