// The shipped level sheets: every level present in a language is complete and well formed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "core/RandomSeedManager.h"
#include "engine/Log.h"
#include "level/Level.h"
#include "level/LevelSubject.h"
#include "level/LevelsSheetManager.h"
#include "platform/LocalizationManager.h"

namespace tilefall::test {
namespace {

std::size_t Letters(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

class ShippedContent : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        engine::LogCapture log;
        loc = new platform::LocalizationManager();
        loc->Source().LoadContent(std::string(TILEFALL_SOURCE_DIR) + "/content");
        errors = log.Count(engine::LogLevel::Error, "");
    }
    static void TearDownTestSuite() { delete loc; }
    std::string Text(const std::string& term, const std::string& language) {
        const std::string* t = loc->Source().Find(term, loc->Source().LanguageIndex(language));
        return t ? *t : std::string();
    }
    static inline platform::LocalizationManager* loc = nullptr;
    static inline std::size_t errors = 0;
};

TEST_F(ShippedContent, LoadsWithoutErrorsAndNamesEveryLanguage) {
    EXPECT_EQ(errors, 0u);
    const std::vector<std::string> all = {"English", "Persian", "Turkish", "Arabic", "Spanish", "Russian"};
    EXPECT_EQ(loc->Source().Languages(), all);
    for (const auto& lang : all) {
        EXPECT_EQ(Text("UISheet/Language", lang), lang == "Persian" ? "empty" : lang);
        EXPECT_EQ(Text("UISheet/RTL", lang), lang == "Persian" || lang == "Arabic" ? "yes" : "no");
    }
}

TEST_F(ShippedContent, EveryLevelHasWordsSubjectAndSeed) {
    const struct {
        const char* language;
        LevelType type;
        int minimum;
    } sheets[] = {{"English", LevelType::Normal, 30},
                  {"Persian", LevelType::Normal, 10},
                  {"English", LevelType::Daily, 10}};
    for (const auto& s : sheets) {
        const auto& sheet = LevelsSheetManager::getSheetData(s.type);
        const int count = std::stoi(Text(std::string(sheet.levelsCountPath), s.language));
        EXPECT_GE(count, s.minimum) << s.language;
        EXPECT_EQ(Text(std::string(sheet.levelsSheetPath) + std::to_string(count + 1), s.language), "");
        std::size_t previousWords = 0;
        for (int n = 1; n <= count; n++) {
            const std::string where =
                std::string(s.language) + " " + std::string(LevelTypeName(s.type)) + " " + std::to_string(n);
            const auto words =
                Level::StackWordsOf(Text(std::string(sheet.levelsSheetPath) + std::to_string(n), s.language));
            auto sorted = words;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end())
                << where << ": a word twice";
            EXPECT_GE(words.size(), 3u) << where;
            EXPECT_LE(words.size(), 8u) << where;
            if (s.type == LevelType::Normal) {
                EXPECT_GE(words.size(), previousWords) << where;
            }
            previousWords = words.size();
            for (const auto& w : words) {
                EXPECT_GE(Letters(w), 2u) << where << " " << w;
                EXPECT_LE(Letters(w), 8u) << where << " " << w;
                if (std::string(s.language) == "English") {
                    EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](char c) { return std::isupper(c); }))
                        << where;
                }
            }
            const std::string subjectText =
                Text(std::string(sheet.subjectsSheetPath) + std::to_string(n), s.language);
            const auto subject = LevelSubject::Parse(subjectText, false);
            EXPECT_FALSE(subject.levelName.empty()) << where;
            std::size_t hidden = 0;
            for (const auto& sentence : subject.sentences)
                hidden += std::count(sentence.begin(), sentence.end(), '#');
            if (subject.sentenceType) {
                EXPECT_EQ(hidden, words.size()) << where;
            }
            EXPECT_TRUE(RandomSeedManager::ParseSeed(
                Text(std::string(sheet.seedsPath) + std::to_string(n), s.language)))
                << where;
        }
    }
}

TEST_F(ShippedContent, HasSentenceLevels) {
    int sentenceLevels = 0;
    for (int n = 1; n <= 30; n++) {
        sentenceLevels +=
            LevelSubject::Parse(Text("SubjectsSheet/Subject" + std::to_string(n), "English"), false)
                .sentenceType;
    }
    EXPECT_GE(sentenceLevels, 3);
}

}  // namespace
}  // namespace tilefall::test
