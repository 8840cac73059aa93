#include <gtest/gtest.h>

#include "core/RandomXor32.h"
#include "level/Level.h"
#include "level/RandomSeedManager.h"
#include "tests/level/LevelFixture.h"

namespace tilefall::test {
namespace {

TEST(RandomSeedManager, ParsesOnlyPlainUnsigned32BitDecimals) {
    const struct {
        const char* text;
        std::optional<std::uint32_t> seed;
    } cases[] = {
        {"12345", 12345u},
        {"0", 0u},
        {"4294967295", 4294967295u},
        {"007", 7u},
        {"4294967296", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"+12", std::nullopt},
        {"-12", std::nullopt},
        {"1e5", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RandomSeedManager::ParseSeed(c.text), c.seed) << '"' << c.text << '"';
}

class LevelSeeding : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        NormalLevel(1, "CAT,DOG");
        NormalLevel(2, "COW,PIG");
        Table("SeedsSheet", "Term,English,Persian\nSeed1,3000000000,\nSeed2,12 34,\n");
        levelNumLast = 1;
    }
    // The state after loading, against a state that no clock seed is likely to give.
    std::uint32_t StateAfterLoading(int level) {
        generator.setState(1);
        Level loaded;
        loaded.LoadLevelData(level, LevelType::Normal, numbers, generator);
        return generator.getState();
    }
};

TEST_F(LevelSeeding, AFreshBoardOfTheLevelInProgressUsesTheSeedTerm) {
    EXPECT_EQ(StateAfterLoading(1), 3000000000u);
}

TEST_F(LevelSeeding, OtherwiseTheClockSeeds) {
    levelNumLast = 2;
    EXPECT_NE(StateAfterLoading(1), 3000000000u);  // an earlier level
    EXPECT_NE(StateAfterLoading(2), 1u);           // a seed that does not parse
    levelNumLast = 1;
    Prefs().DeleteAll();  // level 2 was the level in progress: its words are stored
    Prefs().SetStringArray("EnglishLevel_WordObjects_words", {"CAT"});
    EXPECT_NE(StateAfterLoading(1), 3000000000u);  // a saved board is restored instead
    Prefs().DeleteAll();
    Language("Persian");  // the seed term is read without fall-back
    EXPECT_NE(StateAfterLoading(1), 3000000000u);
}

}  // namespace
}  // namespace tilefall::test
