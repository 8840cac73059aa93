#include "platform/BidiText.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct BidiCase {
    const char* name;
    std::string logical;
    std::string display;
};

class BidiFix : public testing::TestWithParam<BidiCase> {};

TEST_P(BidiFix, ShapesAndReorders) {
    const std::string fixed = BidiText::FixForDisplay(GetParam().logical);
    EXPECT_EQ(fixed, GetParam().display);
    EXPECT_EQ(fixed.find("\uFEFF"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Words, BidiFix,
    testing::Values(
        // kaf initial, teh medial, alef final, beh isolated; shown last letter first.
        BidiCase{"arabicBook", "كتاب", "\uFE8F\uFE8E\uFE98\uFEDB"},
        // seen initial, lam-alef final ligature (its filler removed), meem isolated.
        BidiCase{"persianSalam", "سلام", "\uFEE1\uFEFC\uFEB3"},
        // Two words: the word order flips too; the comma stays between them.
        BidiCase{"wordList", "سیب,انار", "\uFEAD\uFE8E\uFEE7\uFE8D,\uFE90\uFBFF\uFEB3"},
        BidiCase{"lineByLine", "سلام\nكتاب", "\uFEE1\uFEFC\uFEB3\n\uFE8F\uFE8E\uFE98\uFEDB"},
        BidiCase{"latinUnchanged", "ice cream,tea", "ice cream,tea"}, BidiCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BidiText, KnowsRightToLeftCodes) {
    for (const char* code : {"fa", "ar", "ar-EG", "he", "ur"})
        EXPECT_TRUE(BidiText::IsRTLLanguageCode(code)) << code;
    for (const char* code : {"en", "tr", "es", "ru", "", "arn"})
        EXPECT_FALSE(BidiText::IsRTLLanguageCode(code)) << code;
}

}  // namespace
}  // namespace platform
