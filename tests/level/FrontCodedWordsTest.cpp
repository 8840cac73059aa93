// Front-coded word lists: every word of a list is found and nothing else, across block edges,
// and damaged bytes are refused whole instead of being searched.
#include "level/FrontCodedWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tilefall::test {
namespace {

// Gives "W1000", "W1001" and so on. Up to a count of 1000 each word has five characters, so the
// order of the numbers is also the byte order, and neighbours share long starts.
std::vector<std::string> Numbered(int count) {
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) words.push_back("W" + std::to_string(1000 + i));
    return words;
}

TEST(FrontCodedWords, FindsEveryWordOfAListAndNothingElse) {
    const struct {
        const char* what;
        std::vector<std::string> words;
        std::vector<std::string> absent;
    } lists[] = {
        {"empty", {}, {"A", ""}},
        {"one word", {"CAT"}, {"CA", "CATS", "BAT", "DOG", ""}},
        {"shared starts", {"CAR", "CARD", "CARDS", "CART", "CAT"}, {"CA", "CARDSS", "CARR", "CAU", "C"}},
        {"a full block", Numbered(16), {"W0999", "W1016", "W10", "W1015X"}},
        {"a block and one", Numbered(17), {"W1017", "W101", "W1016X"}},
        {"many blocks", Numbered(1000), {"W0999", "W2000", "W1500X", "W15"}},
        {"other alphabets", {"ДОМ", "ДОМА", "КОШКА", "ÑU", "کتاب", "كتاب"}, {"ДО", "КОШК", "NU", "کتا"}},
    };
    for (const auto& list : lists) {
        FrontCodedWords words;
        // The last list is not in byte order, since Ñ starts with byte C3 and Д with D0. Encode
        // therefore has to take words in any order, while Assign refuses bytes whose words are out
        // of order.
        ASSERT_TRUE(words.Assign(FrontCodedWords::Encode(list.words))) << list.what;
        EXPECT_EQ(words.size(), list.words.size()) << list.what;
        for (const std::string& w : list.words) EXPECT_TRUE(words.Contains(w)) << list.what << ": " << w;
        for (const std::string& w : list.absent) EXPECT_FALSE(words.Contains(w)) << list.what << ": " << w;
    }
}

TEST(FrontCodedWords, ShortensListsWithSharedStarts) {
    const std::vector<std::string> words = Numbered(1000);
    std::size_t plain = 0;
    for (const std::string& w : words) plain += w.size() + 1;
    // Plain text costs five letters and one separator a word, 6000 bytes for 1000 words, so the
    // encoded list must stay under 4500.
    EXPECT_LT(FrontCodedWords::Encode(words).size(), plain * 3 / 4);
}

TEST(FrontCodedWords, DamagedBytesAreRefused) {
    const std::string good = FrontCodedWords::Encode(Numbered(40));
    // Each case changes one byte of its own copy, so a refusal can come from that change alone.
    auto with = [&](std::size_t at, char c) {
        std::string b = good;
        b[at] = c;
        return b;
    };
    // Forty words at sixteen a block make three blocks, so the first block starts at byte 24 with
    // the length of W1000. Its letters fill data + 1 to data + 5, and data + 6 holds how many
    // letters the second word shares. A 9 there asks for more than the five letters of W1000.
    const std::size_t data = 12 + 3 * 4;  // header and three block offsets
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"no bytes", ""},
        {"another file", "W1000\nW1001\n"},
        {"cut short", good.substr(0, good.size() - 3)},
        {"a byte too many", good + "X"},
        {"a wrong word count", with(4, 41)},
        {"a wrong block count", with(8, 2)},
        {"a block offset off", with(12 + 4, 7)},
        {"a shared start longer than the word before", with(data + 6, 9)},
        {"a word longer than the bytes", with(data, char(200))},
        {"words out of order", with(data + 1, 'Z')},
    };
    for (const auto& d : damaged) {
        FrontCodedWords words;
        EXPECT_FALSE(words.Assign(d.bytes)) << d.what;
        EXPECT_EQ(words.size(), 0u) << d.what;
        // W1000 is the first word of the undamaged list, so finding it would show that part of a
        // refused list was kept.
        EXPECT_FALSE(words.Contains("W1000")) << d.what;
    }
}

}  // namespace
}  // namespace tilefall::test
