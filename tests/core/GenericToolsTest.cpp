/*
 * Checks the list helpers and the serializable dictionary. Shuffle draws its indexes from
 * SecureRandom, so the shuffle tests install a fixed byte sequence and can predict every swap; the
 * source is process-wide, so the fixture puts the system one back. The dictionary tests go through
 * the two parallel arrays, m_keys and m_values, first with a clean round trip and then with arrays
 * that don't match.
 */
#include "core/GenericTools.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "core/SerializableDictionaryStringBool.h"
#include "engine/Log.h"
#include "engine/SecureRandom.h"

namespace tilefall {
namespace {

struct Cell {
    std::string letter;
};

TEST(GenericToolsTest, CharListToStringJoinsLettersOfObjectsOrPointers) {
    // The second letter is two bytes long, so the join has to work on whole strings, not on single
    // chars.
    std::vector<Cell> cells{{"s"}, {"\xD8\xB3"}, {"t"}};
    EXPECT_EQ(GenericTools::CharListToString(cells), "s\xD8\xB3t");
    std::vector<const Cell*> pointers{&cells[2], &cells[0]};
    EXPECT_EQ(GenericTools::CharListToString(pointers), "ts");
}

TEST(GenericToolsTest, AddOrUpdateSetsOrAdds) {
    std::map<std::string, int> d{{"a", 1}};
    GenericTools::AddOrUpdate(d, std::string("a"), 5);
    GenericTools::AddOrUpdate(d, std::string("b"), 2);
    EXPECT_EQ(d, (std::map<std::string, int>{{"a", 5}, {"b", 2}}));
}

class ShuffleTest : public ::testing::Test {
  protected:
    // Runs after a failed assertion too, so a fixed sequence can't leak into later tests.
    void TearDown() override { engine::SecureRandom::UseSystem(); }
};

TEST_F(ShuffleTest, RejectsBytesAboveTheLastWholeMultiple) {
    // n = 3: limit 3 * 85 = 255, so 255 is rejected; 7 % 3 = 1 -> swap(1, 2).
    // n = 2: limit 254; 254 rejected, 3 % 2 = 1 -> swap(1, 1).
    // The fifth byte (0) is the first of the next shuffle: 4 bytes were used.
    engine::SecureRandom::UseSequence({255, 7, 254, 3, 0});
    std::vector<char> list{'a', 'b', 'c'};
    GenericTools::Shuffle(list);
    EXPECT_EQ(list, (std::vector<char>{'a', 'c', 'b'}));
    std::vector<char> two{'x', 'y'};
    GenericTools::Shuffle(two);  // byte 0: k = 0, swap(0, 1)
    EXPECT_EQ(two, (std::vector<char>{'y', 'x'}));
}

// The limit rule used for short lists, n * (255 / n), gives 0 for n = 300, and no byte lies below
// 0: drawing by that rule alone would never end.
TEST_F(ShuffleTest, ListsLongerThan255StillFinishAsPermutations) {
    std::vector<std::uint8_t> bytes(251);
    for (std::size_t i = 0; i < bytes.size(); i++) bytes[i] = static_cast<std::uint8_t>(i * 37);
    engine::SecureRandom::UseSequence(bytes);
    std::vector<int> list(300);
    std::iota(list.begin(), list.end(), 0);
    GenericTools::Shuffle(list);
    // Sorting back to 0..299 shows that nothing was lost or doubled; the shuffled order itself
    // isn't checked.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 300; i++) ASSERT_EQ(sorted[i], i);
}

TEST(SerializableDictionaryTest, RoundTripsThroughParallelArraysAndJson) {
    SerializableDictionaryStringBool words;
    words["sun"] = true;
    words["moon"] = false;
    const std::string text = words.ToJsonText();
    SerializableDictionaryStringBool loaded;
    ASSERT_TRUE(loaded.FromJsonText(text));
    using Map = std::map<std::string, bool>;
    EXPECT_EQ(static_cast<const Map&>(loaded), static_cast<const Map&>(words));
}

TEST(SerializableDictionaryTest, DamagedStorageKeepsWhatBothArraysHaveAndLogs) {
    engine::LogCapture log;
    SerializableDictionary<std::string, int, Storage<int>> d;
    d.m_keys = {"a", "b", "c"};
    // Key "c" has no partner, so min(3, 2) = 2 pairs survive and the mismatch is logged instead of
    // thrown.
    d.m_values = {{1}, {2}};
    d.OnAfterDeserialize();
    EXPECT_EQ(d.size(), 2u);
    EXPECT_EQ(d.at("b"), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "3 keys and 2 values"));

    SerializableDictionaryStringBool words;
    // m_keys is readable here but m_values isn't an array, so the load fails as a whole and adds
    // no entry.
    EXPECT_FALSE(words.FromJsonText("{\"m_keys\": [\"a\"], \"m_values\": \"x\"}"));
    EXPECT_TRUE(words.empty());
}

}  // namespace
}  // namespace tilefall
