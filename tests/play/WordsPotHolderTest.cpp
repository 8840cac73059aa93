// The pot of the interface language comes from the language's index text; an index that names no
// pot takes no extra words, with one error line however often the board asks.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "play/WordsPotHolder.h"
#include "tests/level/LevelFixture.h"

namespace tilefall::test {
namespace {

class WordsPotHolderTest : public LevelFixture {};

TEST_F(WordsPotHolderTest, TheLanguagesIndexChoosesItsPotAndABadIndexTakesNoWords) {
    const struct {
        const char* index;
        const char* language;  // of the pot chosen; "" for none
    } cases[] = {{"0", "English"}, {"3", "Arabic"}, {"5", "Russian"}, {"6", ""},
                 {"-1", ""},       {"1x", ""},      {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("index \"") + c.index + "\"");
        Table("UISheet", std::string("Term,English\nLanguage,English\nWordsPot,") + c.index + "\n");
        WordsPotHolder holder;
        engine::LogCapture log;
        EXPECT_EQ(holder.wordsPot().language, c.language);
        const bool bad = *c.language == '\0';
        EXPECT_EQ(holder.words("CAT"), !bad && std::string(c.language) == "English");
        holder.AddWord("CAT");
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "names no pot"), bad ? 1u : 0u);
    }
}

}  // namespace
}  // namespace tilefall::test
