/*
 * Checks a sort that orders one list by word length, shortest first, and moves a companion list's
 * entries along with it; both lists are changed in place, and each case gives them before and
 * after.
 */
#include <gtest/gtest.h>

#include "board/SortHelper.h"

namespace tilefall {
namespace {

using Words = std::vector<std::string>;

struct SortCase {
    const char* name;
    Words main, list, wantMain, wantList;
};

class SortByMainTest : public testing::TestWithParam<SortCase> {};

TEST_P(SortByMainTest, OrdersByLetterCountAndCarriesTheCompanion) {
    // A copy, because the parameter is const and the sort works in place.
    SortCase c = GetParam();
    SortHelper::SortByMain(c.main, c.list);
    EXPECT_EQ(c.main, c.wantMain);
    EXPECT_EQ(c.list, c.wantList);
}

// In the first case lengths 4, 2, 3 become 2, 3, 4, and T, A, S follow as A, S, T. When the
// companion is shorter, its one entry stays where it is although the main list is reordered; when
// it is longer, the surplus X stays last.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortByMainTest,
    testing::Values(
        SortCase{
            "ShortestFirst", {"tree", "at", "sky"}, {"T", "A", "S"}, {"at", "sky", "tree"}, {"A", "S", "T"}},
        SortCase{"EqualLengthsKeepOrder",
                 {"bird", "cat", "dog", "fish"},
                 {"b", "c", "d", "f"},
                 {"cat", "dog", "bird", "fish"},
                 {"c", "d", "b", "f"}},
        // Persian letters take two bytes each; length is counted in letters.
        SortCase{"LettersNotBytes",
                 {"\u0633\u06cc\u0628", "tree"},
                 {"apple", "T"},
                 {"\u0633\u06cc\u0628", "tree"},
                 {"apple", "T"}},
        SortCase{"ShorterCompanion", {"tree", "at"}, {"T"}, {"at", "tree"}, {"T"}},
        SortCase{"LongerCompanion", {"tree", "at"}, {"T", "A", "X"}, {"at", "tree"}, {"A", "T", "X"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tilefall
