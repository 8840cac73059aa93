#include "frontend/ScriptRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/FontFiles.h"

namespace tilefall {
namespace {

// "سلام" in isolated/initial/final presentation forms, as the localization layer delivers it.
const std::string kSalam = "\xEF\xBB\xA1\xEF\xBB\xBC\xEF\xBA\xB3";
// Persian "می‌خواهم" with a zero-width non-joiner inside.
const std::string kPersian = "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xAE\xD9\x88\xD8\xA7\xD9\x87\xD9\x85";

struct Expected {
    std::string text;
    bool arabic;
};

std::vector<Expected> Flatten(const std::vector<TextRun>& runs) {
    std::vector<Expected> out;
    for (const TextRun& r : runs) out.push_back({std::string(r.text), r.arabic});
    return out;
}

bool operator==(const Expected& a, const Expected& b) {
    return a.text == b.text && a.arabic == b.arabic;
}

void PrintTo(const Expected& e, std::ostream* os) {
    *os << (e.arabic ? "arabic:\"" : "latin:\"") << e.text << '"';
}

class ScriptRunsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        const FontFiles files = FontFiles::Locate();
        latin = TTF_OpenFont(files.regular.c_str(), 24);
        arabic = TTF_OpenFont(files.arabicRegular.c_str(), 24);
        ASSERT_TRUE(latin && arabic);
    }
    void TearDown() override {
        if (latin) TTF_CloseFont(latin);
        if (arabic) TTF_CloseFont(arabic);
        TTF_Quit();
    }
    TTF_Font* latin = nullptr;
    TTF_Font* arabic = nullptr;
    ScriptRuns runs;
};

TEST_F(ScriptRunsTest, LinesSplitByScriptWithNeutralsJoiningTheirRun) {
    struct Case {
        std::string line;
        std::vector<Expected> runs;
    };
    const Case cases[] = {
        {"Level 12: go!", {{"Level 12: go!", false}}},
        {kSalam, {{kSalam, true}}},
        {kPersian, {{kPersian, true}}},
        // The Arabic face has digits and spaces, so they stay with the Arabic word.
        {kSalam + " 12 ABC", {{kSalam + " 12 ", true}, {"ABC", false}}},
        {"ABC 12 " + kSalam, {{"ABC 12 ", false}, {kSalam, true}}},
        // A line opening with digits takes the script of its first letter.
        {"12 " + kSalam, {{"12 " + kSalam, true}}},
        // The Arabic face has no brackets: they go to the face that draws them.
        {"(" + kSalam + ")", {{"(", false}, {kSalam, true}, {")", false}}},
        {"x\xCC\x81" + kSalam, {{"x\xCC\x81", false}, {kSalam, true}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Flatten(runs.Split(c.line, latin, arabic)), c.runs) << c.line;
}

TEST_F(ScriptRunsTest, WithoutFacesNeutralsSimplyFollowTheScript) {
    EXPECT_EQ(Flatten(runs.Split("(" + kSalam + ")", nullptr, nullptr)),
              (std::vector<Expected>{{"(" + kSalam + ")", true}}));
}

TEST_F(ScriptRunsTest, BrokenUtf8StaysInOneRunAndIsNotOverread) {
    const std::string broken = "AB\xE2\x82";  // a truncated three-byte sequence
    const auto& split = runs.Split(broken, latin, arabic);
    ASSERT_EQ(split.size(), 1u);
    EXPECT_EQ(split[0].text, broken);
}

}  // namespace
}  // namespace tilefall
