#include "platform/TermCsv.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Rows = std::vector<TermCsv::Row>;

struct CsvCase {
    const char* name;
    std::string text;
    Rows rows;
};

class TermCsvParse : public testing::TestWithParam<CsvCase> {};

TEST_P(TermCsvParse, GivesTheCells) {
    Rows rows;
    std::string error;
    ASSERT_TRUE(TermCsv::Parse(GetParam().text, rows, error)) << error;
    EXPECT_EQ(rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TermCsvParse,
    testing::Values(CsvCase{"plain", "Term,English\nA,x\n", {{"Term", "English"}, {"A", "x"}}},
                    CsvCase{"quotedComma", "A,\"CAT,DOG\"\n", {{"A", "CAT,DOG"}}},
                    CsvCase{"escapedQuote", "A,\"say \"\"hi\"\"\"\n", {{"A", "say \"hi\""}}},
                    CsvCase{"newlineInQuotes", "A,\"one\ntwo\"\nB,y\n", {{"A", "one\ntwo"}, {"B", "y"}}},
                    CsvCase{"crlf", "A,x\r\nB,y\r\n", {{"A", "x"}, {"B", "y"}}},
                    CsvCase{"byteOrderMark", "\xEF\xBB\xBFTerm,English\n", {{"Term", "English"}}},
                    CsvCase{"noFinalNewline", "A,x", {{"A", "x"}}},
                    CsvCase{"emptyCellsAndSpaces", "A,, x ,\"\"\n", {{"A", "", " x ", ""}}},
                    CsvCase{"utf8", "A,\"سیب,انار\"\n", {{"A", "سیب,انار"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TermCsv, RejectsBrokenText) {
    const std::pair<std::string, std::string> cases[] = {
        {"A,\"open\nB,x\n", "unclosed quote starting on line 1"},
        {"A,\"x\"y\n", "text after a closing quote on line 1"},
        {"A,\xC3\x28\n", "not UTF-8"},
        {"A,\xED\xA0\x80\n", "not UTF-8"},  // an encoded surrogate
    };
    for (const auto& [text, reason] : cases) {
        Rows rows;
        std::string error;
        EXPECT_FALSE(TermCsv::Parse(text, rows, error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

// One bad record costs only itself: the records around it are kept, each problem is named.
TEST(TermCsv, SkipsBadRecordsOneByOne) {
    Rows rows;
    std::string error;
    EXPECT_FALSE(TermCsv::Parse("Term,English\nA,\xC3\x28\nB,\"x\"y\nC,ok\n", rows, error));
    EXPECT_EQ(rows, (Rows{{"Term", "English"}, {"C", "ok"}}));
    EXPECT_NE(error.find("line 2 is not UTF-8"), std::string::npos) << error;
    EXPECT_NE(error.find("text after a closing quote on line 3; the record is skipped"), std::string::npos)
        << error;

    EXPECT_FALSE(TermCsv::Parse("Term,English\nA,one\nB,\"open\nC,x\n", rows, error));
    EXPECT_EQ(rows, (Rows{{"Term", "English"}, {"A", "one"}}));
}

}  // namespace
}  // namespace platform
