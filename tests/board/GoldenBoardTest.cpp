// Fixed words and seeds give fixed boards: the board tool's output, recorded once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/RandomXor32.h"
#include "core/config/RemoteConfigRegistry.h"
#include "tests/board/support/BoardFixture.h"

namespace tilefall::test {
namespace {

// A file that cannot be opened gives empty text, on which the JSON parse in the test throws, so a
// missing recording fails the case instead of passing as an empty board.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct GoldenCase {
    const char* file;
    std::vector<std::string> words;
    std::uint32_t seed;
    int counter;
    MGrid::BoardRect rect;
};

class GoldenBoardTest : public BoardFixture, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenBoardTest, TheSameWordsAndSeedGiveTheRecordedBoard) {
    const GoldenCase& c = GetParam();
    // The layout depends on the gameplay configuration as well as on words and seed, so the
    // built-in one is loaded before the rig is made.
    ASSERT_TRUE(RemoteConfigRegistry::LoadBuiltIn(gameplay));
    rig = std::make_unique<StackBoardRig>(c.rect, &gameplay, c.counter);
    rig->SetLevel(c.words, c.words);
    // Seeded last, right before the build, so that random draws made while setting up cannot shift
    // the recorded sequence.
    rig->random().setState(c.seed);
    rig->BuildLikeLevelStart();
    const auto expected = nlohmann::json::parse(
        ReadFile(std::filesystem::path(TILEFALL_SOURCE_DIR) / "tests/board/golden" / c.file));
    // Both sides are parsed, so spacing and key order do not matter; on a mismatch the board is
    // printed as text.
    EXPECT_EQ(nlohmann::json::parse(rig->Json()), expected) << rig->Text();
}

// The cases differ in word count, counter and board shape. The second seed is above 2147483647, so
// it has to stay unsigned.
INSTANTIATE_TEST_SUITE_P(Boards, GoldenBoardTest,
                         ::testing::Values(GoldenCase{"board_early.json",
                                                      {"planet", "orbit", "comet", "star", "moon", "sun"},
                                                      20240601u,
                                                      4,
                                                      {1000, 1000}},
                                           GoldenCase{"board_late.json",
                                                      {"planet", "orbit", "comet", "star", "moon", "sun",
                                                       "galaxy", "nova"},
                                                      3527423562u,
                                                      12,
                                                      {900, 800}}));

}  // namespace
}  // namespace tilefall::test
