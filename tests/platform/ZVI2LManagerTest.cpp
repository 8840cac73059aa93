#include "platform/ZVI2LManager.h"

#include <gtest/gtest.h>

#include "platform/BidiText.h"

namespace platform {
namespace {

// "سلام" and "كتاب" in display order (see BidiTextTest).
const std::string kSalam = "\uFEE1\uFEFC\uFEB3";
const std::string kKetab = "\uFE8F\uFE8E\uFE98\uFEDB";

struct FixCase {
    const char* name;
    std::string line;
    std::string display;
};

class RtlFix : public testing::TestWithParam<FixCase> {};

TEST_P(RtlFix, GivesTheDisplayOrder) {
    EXPECT_EQ(ZVI2LManager::ApplyRTLfix(GetParam().line), GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RtlFix,
    testing::Values(
        // The question mark moves to the logical end, which a right-to-left line shows at its left.
        FixCase{"leadingQuestionMark", "?سلام", "?" + kSalam},
        FixCase{"leadingFullStop", ".سلام", "." + kSalam},
        // One tag keeps its place between the words and its own letters in their order.
        FixCase{"oneTag", "سلام <color=red> كتاب", kKetab + " <color=red> " + kSalam},
        // A pair of tags still opens before and closes after what it encloses.
        FixCase{"pairedTags", "<b>سلام</b>", "<b>" + kSalam + "</b>"},
        // Brackets around the language's own letters are text, mirrored with the line.
        FixCase{"bracketedWordIsText", "(سلام)", BidiText::FixForDisplay("(سلام)")},
        FixCase{"windowsLineEnd", "سلام\r\nكتاب", kSalam + "\n" + kKetab}, FixCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZVI2LManager, DigitsBecomeEasternUnlessIgnored) {
    const std::string eastern = ZVI2LManager::ApplyRTLfix("سلام 12", 0, false);
    EXPECT_NE(eastern.find("\u0661\u0662"), std::string::npos) << eastern;
    EXPECT_EQ(eastern.find('1'), std::string::npos);
    EXPECT_NE(ZVI2LManager::ApplyRTLfix("سلام 12", 0, true).find("12"), std::string::npos);
}

TEST(ZVI2LManager, WrapsLongLinesAtWhiteSpace) {
    const std::string wrapped = ZVI2LManager::ApplyRTLfix("سلام سلام سلام", 5, true);
    EXPECT_EQ(wrapped, kSalam + "\n" + kSalam + "\n" + kSalam);
}

TEST(ZVI2LManager, FixesOnlyRightToLeftText) {
    EXPECT_EQ(ZVI2LManager::FixRTL_IfNeeded("?سلام", false, 0, false), "?سلام");
    EXPECT_EQ(ZVI2LManager::FixRTL_IfNeeded("?سلام", true, 0, true), "?" + kSalam);
}

TEST(ZVI2LManager, KnowsItsRightToLeftCodes) {
    EXPECT_EQ(ZVI2LManager::LanguagesRTL.size(), 21u);
    for (std::string_view code : ZVI2LManager::LanguagesRTL) EXPECT_TRUE(ZVI2LManager::IsRTL(code)) << code;
    for (const char* code : {"en", "tr", "ar-XX", "ps", "", "FA"})
        EXPECT_FALSE(ZVI2LManager::IsRTL(code)) << code;
}

}  // namespace
}  // namespace platform
