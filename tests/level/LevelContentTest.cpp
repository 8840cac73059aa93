// The shipped level sheets: every level present in a language is complete and well formed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "engine/Log.h"
#include "level/Level.h"
#include "level/LevelPictureSets.h"
#include "level/LevelSubject.h"
#include "level/LevelsSheetManager.h"
#include "level/RandomSeedManager.h"
#include "platform/LocalizationManager.h"

namespace tilefall::test {
namespace {

// Built from the source folder given at compile time, so the tests find the content from whatever
// directory they are started in.
const std::filesystem::path kContent = std::filesystem::path(TILEFALL_SOURCE_DIR) / "content";

// Turns UTF-8 into one value per character, so that letters can be counted and compared whole. The
// lead byte gives the length and the high bits, and each following byte adds six more. For Ñ,
// bytes C3 91, the length is 2, C3 & 1F leaves 3, and 3 << 6 | 11 gives D1, the code point of Ñ.
std::u32string CodePoints(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask drops the length marker of the lead byte: 1F for two bytes, 0F for three and 07
        // for four.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        // The second condition keeps a character cut off at the end of the text from being read
        // past it.
        for (int k = 1; k < length && i + k < utf8.size(); k++)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(c);
        i += length;
    }
    return out;
}

bool Between(char32_t c, char32_t low, char32_t high) {
    return c >= low && c <= high;
}

// The letters a tile of each language can carry, as level words are written: upper case for the
// cased alphabets (Spanish accents folded but Ñ, Turkish İ and I apart, Russian without Ё), plain
// Arabic-script letters without vowel marks for Persian and Arabic, each with its own forms of
// yeh and kaf.
bool IsTileLetter(const std::string& language, char32_t c) {
    if (language == "English") return Between(c, U'A', U'Z');
    if (language == "Spanish") return Between(c, U'A', U'Z') || c == U'Ñ';
    if (language == "Turkish") {
        return (Between(c, U'A', U'Z') && c != U'Q' && c != U'W' && c != U'X') ||
               std::u32string_view(U"ÇĞİÖŞÜ").find(c) != std::u32string_view::npos;
    }
    // The range runs from U+0410 to U+042F. Ё is U+0401 and falls outside it, so it is refused
    // without a test of its own.
    if (language == "Russian") return Between(c, U'А', U'Я');
    if (language == "Persian") {
        return std::u32string_view(U"ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهیئ").find(c) != std::u32string_view::npos;
    }
    if (language == "Arabic") {
        return std::u32string_view(U"ابتثجحخدذرزسشصضطظعغفقكلمنهويةىءؤئ").find(c) != std::u32string_view::npos;
    }
    // A language without a branch above has no letters, so all its words fail. A language added to
    // kShipped needs a branch here as well.
    return false;
}

struct LanguageContent {
    const char* language;
    int normal, daily, onePicture;
};

// The least number of levels each language ships, per level type.
const LanguageContent kShipped[] = {
    {"English", 150, 30, 15}, {"Persian", 60, 30, 15}, {"Turkish", 60, 30, 15},
    {"Arabic", 60, 30, 15},   {"Spanish", 60, 30, 15}, {"Russian", 60, 30, 15},
};

const LevelType kTypes[] = {LevelType::Normal, LevelType::Daily, LevelType::DailyOnePic};

// Whatever is neither Normal nor Daily gets the one-picture minimum, so a new level type needs its
// own case here and its own field in LanguageContent.
int Minimum(const LanguageContent& content, LevelType type) {
    return type == LevelType::Normal  ? content.normal
           : type == LevelType::Daily ? content.daily
                                      : content.onePicture;
}

// Loads the real content once and shares it among the tests of the suite, which only read it. The
// helpers turn a sheet path, a number and a language into text, and ForEachLevel walks all levels
// with them.
class ShippedContent : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The capture has to exist before the content is loaded, or the errors of the load would
        // not be counted.
        engine::LogCapture log;
        loc = new platform::LocalizationManager();
        loc->Source().LoadContent(kContent);
        errors = log.Count(engine::LogLevel::Error, "");
    }
    static void TearDownTestSuite() { delete loc; }
    // A null from Find becomes an empty text, so the tests can check for a missing term by
    // comparing with "".
    static std::string Text(const std::string& term, const std::string& language) {
        const std::string* t = loc->Source().Find(term, loc->Source().LanguageIndex(language));
        return t ? *t : std::string();
    }
    static std::string Term(std::string_view path, int n) { return std::string(path) + std::to_string(n); }
    // Without a count term the sheet has 0 levels and ForEachLevel skips it silently;
    // CountsMatchTheLevelsPresent is the test that then fails on the minimum. Text that does not
    // start with a number makes stoi throw, which fails the calling test.
    static int Count(LevelType type, const std::string& language) {
        const std::string text =
            Text(std::string(LevelsSheetManager::getSheetData(type).levelsCountPath), language);
        return text.empty() ? 0 : std::stoi(text);
    }
    // Calls `check` with every level of every shipped sheet.
    static void ForEachLevel(const std::function<void(const std::string& language, LevelType type, int n,
                                                      const std::string& where)>& check) {
        // Within one language and type, n rises from 1 without gaps. EveryLevelHasWellFormedWords
        // relies on this order when it compares a level with the one before.
        for (const auto& content : kShipped) {
            for (const LevelType type : kTypes) {
                for (int n = 1; n <= Count(type, content.language); n++) {
                    check(content.language, type, n,
                          std::string(content.language) + " " + std::string(LevelTypeName(type)) + " " +
                              std::to_string(n));
                }
            }
        }
    }
    static inline platform::LocalizationManager* loc = nullptr;
    // Kept from the load because the capture is gone by the time a test runs.
    static inline std::size_t errors = 0;
};

TEST_F(ShippedContent, LoadsWithoutErrorsAndNamesEveryLanguage) {
    EXPECT_EQ(errors, 0u);
    const std::vector<std::string> all = {"English", "Persian", "Turkish", "Arabic", "Spanish", "Russian"};
    EXPECT_EQ(loc->Source().Languages(), all);
    for (const auto& lang : all) {
        // The word "empty" stands for no prefix on the save keys: the Persian key is
        // Level_foundedWords where the English one is EnglishLevel_foundedWords. A change to one
        // of these texts would change the keys under which players' progress is found.
        EXPECT_EQ(Text("UISheet/Language", lang), lang == "Persian" ? "empty" : lang);
        EXPECT_EQ(Text("UISheet/RTL", lang), lang == "Persian" || lang == "Arabic" ? "yes" : "no");
    }
}

// The count term and the rows have to agree from both sides. With a count of 60, Level1 to Level60
// need text and Level61 must have none.
TEST_F(ShippedContent, CountsMatchTheLevelsPresent) {
    for (const auto& content : kShipped) {
        for (const LevelType type : kTypes) {
            const auto& sheet = LevelsSheetManager::getSheetData(type);
            const int count = Count(type, content.language);
            const std::string where = std::string(content.language) + " " + std::string(LevelTypeName(type));
            EXPECT_GE(count, Minimum(content, type)) << where;
            for (int n = 1; n <= count; n++)
                EXPECT_NE(Text(Term(sheet.levelsSheetPath, n), content.language), "") << where << " " << n;
            // A level added without raising the count shows up here, as the row just past the
            // count would then hold text.
            EXPECT_EQ(Text(Term(sheet.levelsSheetPath, count + 1), content.language), "") << where;
            EXPECT_EQ(Text(Term(sheet.subjectsSheetPath, count + 1), content.language), "") << where;
        }
    }
}

TEST_F(ShippedContent, EveryLevelHasWellFormedWords) {
    int previousWords = 0;
    ForEachLevel([&](const std::string& language, LevelType type, int n, const std::string& where) {
        const auto words = Level::StackWordsOf(
            Text(Term(LevelsSheetManager::getSheetData(type).levelsSheetPath, n), language));
        // adjacent_find sees only equal neighbours, so the words are sorted first, in a copy.
        auto sorted = words;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end())
            << where << ": a word twice";
        EXPECT_GE(words.size(), 3u) << where;
        EXPECT_LE(words.size(), 8u) << where;
        // Normal levels never get shorter as the player goes on.
        if (type == LevelType::Normal && n > 1) {
            // Level 1 is left out because previousWords then still holds the size of the last
            // level of another sheet.
            EXPECT_GE(static_cast<int>(words.size()), previousWords) << where;
        }
        previousWords = static_cast<int>(words.size());
        for (const auto& w : words) {
            // Lengths are counted in characters, not bytes: КОШКА has five letters but takes ten
            // bytes.
            const auto letters = CodePoints(w);
            EXPECT_GE(letters.size(), 2u) << where << " " << w;
            EXPECT_LE(letters.size(), 8u) << where << " " << w;
            EXPECT_TRUE(std::all_of(letters.begin(), letters.end(),
                                    [&](char32_t c) { return IsTileLetter(language, c); }))
                << where << ": " << w << " is not written in tile letters";
        }
    });
}

TEST_F(ShippedContent, EveryLevelHasSubjectAndSeed) {
    ForEachLevel([&](const std::string& language, LevelType type, int n, const std::string& where) {
        const auto& sheet = LevelsSheetManager::getSheetData(type);
        const auto words = Level::StackWordsOf(Text(Term(sheet.levelsSheetPath, n), language));
        // The name and the sentences share one subject term, and Parse takes them apart.
        const auto subject = LevelSubject::Parse(Text(Term(sheet.subjectsSheetPath, n), language), false);
        EXPECT_FALSE(subject.levelName.empty()) << where;
        if (subject.sentenceType) {
            std::size_t hidden = 0;
            for (const auto& sentence : subject.sentences) {
                // A sentence of nothing but spaces and # marks would give the player no text to
                // guess from.
                EXPECT_NE(sentence.find_first_not_of(" #"), std::string::npos) << where << ": empty sentence";
                // Marks are added up over all sentences of the level, since a sentence may hide
                // several words or none. "The # sleeps" counts as one.
                hidden += std::count(sentence.begin(), sentence.end(), '#');
            }
            EXPECT_EQ(hidden, words.size()) << where << ": one # per word";
        }
        // ParseSeed takes plain decimals that fit 32 bits. A level whose seed fails to parse would
        // be seeded from the clock and give a different board on each fresh start.
        EXPECT_TRUE(RandomSeedManager::ParseSeed(Text(Term(sheet.seedsPath, n), language))) << where;
    });
}

TEST_F(ShippedContent, EveryLanguageHasSentenceLevels) {
    for (const auto& content : kShipped) {
        int sentenceLevels = 0;
        for (int n = 1; n <= Count(LevelType::Normal, content.language); n++) {
            // sentenceType is a bool and adds 1 for a sentence level and 0 for a plain one.
            sentenceLevels +=
                LevelSubject::Parse(Text(Term("SubjectsSheet/Subject", n), content.language), false)
                    .sentenceType;
        }
        EXPECT_GE(sentenceLevels, 10) << content.language;
    }
}

// A file that cannot be opened reads as an empty text. For CREDITS.md this makes each picture fail
// as not credited, so a missing file does not go unnoticed.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ShippedContent, OnePictureLevelsShowAPictureOfTheirSet) {
    const std::string credits = ReadFile(kContent / "CREDITS.md");
    for (const auto& content : kShipped) {
        const int count = Count(LevelType::DailyOnePic, content.language);
        const auto& set = LevelPictureSets::Load(std::string(content.language) + "_LevelsPics");
        // An empty set is accepted only for a language that has no picture levels.
        if (count > 0) {
            EXPECT_FALSE(set.empty()) << content.language;
        }
        for (const auto& picture : set) {
            EXPECT_TRUE(std::filesystem::is_regular_file(kContent / "pictures" / picture))
                << content.language << ": " << picture;
            // The credits are searched for the bare file name, so a picture entry may include a
            // folder.
            EXPECT_NE(credits.find(std::filesystem::path(picture).filename().string()), std::string::npos)
                << picture << " is not credited";
        }
        for (int n = 1; n <= count; n++) {
            const std::string index = Text(Term("DailyPicURLs/URL", n), content.language);
            // Checked before stoul, which would throw on text without digits and would accept
            // leading spaces or a sign. The && below keeps stoul from running when this is false.
            const bool digits = !index.empty() && index.find_first_not_of("0123456789") == std::string::npos;
            // Indexes count from 0, so a set of 15 pictures takes 0 to 14.
            EXPECT_TRUE(digits && std::stoul(index) < set.size())
                << content.language << " picture level " << n << ": index \"" << index << "\"";
        }
    }
}

}  // namespace
}  // namespace tilefall::test
