/*
 * Checks that stored preferences survive reopening, damaged content, a disk that refuses writes,
 * and batches. The SQLite cases work on a file in a temporary directory and open a second store on
 * the same file to see what has really been written, as opposed to what the first store holds in
 * memory. Log lines are captured to tell a damaged file from one that cannot be written, since the
 * two call for opposite treatment: the first is moved aside, the second is kept and written later
 * through Retry.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/SqlitePreferences.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

namespace {

using engine::SqlitePreferences;
using tilefall::test::FileSizeLimit;

// Binary mode keeps the bytes as they are, so two results can be compared to show that a file was
// not touched.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A damaged database is renamed with this marker in its name, so finding it tells that a file was
// given up.
bool AnyDamagedCopy(const std::filesystem::path& dir) {
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) return true;
    return false;
}

// Writes the values that ExpectEveryKind reads back; keys and values must be changed in both
// together. They include a negative number, text outside ASCII and an empty string inside an
// array, which a careless encoding would lose.
void WriteEveryKind(engine::Preferences& p) {
    p.SetInt("i", -7);
    p.SetFloat("f", 2.5f);
    p.SetString("s", "تست ✓");
    p.SetStringArray("sa", {"a", "", "c"});
    p.SetIntArray("ia", {3, -1});
    p.SetFloatArray("fa", {0.25f});
    p.SetBoolArray("ba", {true, false, true});
}

// The floats 2.5 and 0.25 are exact in binary, so the array can be compared with plain equality.
void ExpectEveryKind(const engine::Preferences& p) {
    EXPECT_EQ(p.GetInt("i"), -7);
    EXPECT_FLOAT_EQ(p.GetFloat("f"), 2.5f);
    EXPECT_EQ(p.GetString("s"), "تست ✓");
    EXPECT_EQ(p.GetStringArray("sa"), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(p.GetIntArray("ia"), (std::vector<int>{3, -1}));
    EXPECT_EQ(p.GetFloatArray("fa"), (std::vector<float>{0.25f}));
    EXPECT_EQ(p.GetBoolArray("ba"), (std::vector<bool>{true, false, true}));
}

TEST(Preferences, MissingOrOtherTypeGivesDefault) {
    engine::MemoryPreferences p;
    EXPECT_EQ(p.GetInt("nope", 4), 4);
    EXPECT_FALSE(p.GetBool("nope"));
    p.SetString("k", "text");
    // A value of another type is not converted: the caller's default comes back, as for a missing
    // key, and an array getter gives an empty array.
    EXPECT_EQ(p.GetInt("k", 9), 9);
    EXPECT_TRUE(p.GetIntArray("k").empty());
    p.SetBool("b", true);
    // Bools share storage with ints, so true reads back as 1.
    EXPECT_EQ(p.GetInt("b"), 1);
}

TEST(Preferences, DeleteKeyAndHasKey) {
    engine::MemoryPreferences p;
    p.SetInt("a", 1);
    EXPECT_TRUE(p.HasKey("a"));
    p.DeleteKey("a");
    // Deleting a key that does not exist is harmless.
    p.DeleteKey("never-there");
    EXPECT_FALSE(p.HasKey("a"));
}

TEST(SqlitePreferences, EveryKindSurvivesReopen) {
    tilefall::test::TempDir dir;
    auto file = dir.path() / "prefs.db";
    {
        // The inner scope closes this store before the file is opened again, so the values below
        // come from the file.
        auto p = SqlitePreferences::Open(file);
        ASSERT_TRUE(p->IsPersistent());
        WriteEveryKind(*p);
        p->SetInt("gone", 1);
        p->DeleteKey("gone");
    }
    auto again = SqlitePreferences::Open(file);
    ExpectEveryKind(*again);
    // The deletion has to reach the file as well, or the key would return on the next start.
    EXPECT_FALSE(again->HasKey("gone"));
}

TEST(SqlitePreferences, WriteIsVisibleToASecondConnectionAtOnce) {
    tilefall::test::TempDir dir;
    auto file = dir.path() / "prefs.db";
    auto writer = SqlitePreferences::Open(file);
    // Outside a batch a write is committed before the call returns.
    writer->SetInt("level", 12);
    auto reader = SqlitePreferences::Open(file);  // the writer is still open: no close-time flush
    EXPECT_EQ(reader->GetInt("level"), 12);
}

TEST(SqlitePreferences, DamagedFileIsMovedAsideAndReplaced) {
    tilefall::test::TempDir dir;
    auto file = dir.path() / "prefs.db";
    {
        std::ofstream out(file, std::ios::binary);
        // 8192 equal bytes do not form an SQLite database, so opening has to take the damaged
        // path.
        out << std::string(8192, '\x5a');
    }
    engine::LogCapture log;
    auto p = SqlitePreferences::Open(file);
    // The caller still gets a store that saves: a new file takes the place of the damaged one.
    EXPECT_TRUE(p->IsPersistent());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is damaged; moved aside"));
    p->SetInt("fresh", 1);
    // Read through a second store, to show that the replacement file really holds the value.
    EXPECT_EQ(SqlitePreferences::Open(file)->GetInt("fresh"), 1);
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        aside += e.path().filename().string().find(".damaged-") != std::string::npos;
    EXPECT_GE(aside, 1);
}

// The player's progress on a disk that takes no writes at launch: the healthy file is read, kept
// byte for byte, never called damaged, and everything played meanwhile is written once it can be.
TEST(SqlitePreferences, AHealthyFileThatCannotBeWrittenIsReadKeptAndSavedLater) {
    tilefall::test::TempDir dir;
    auto file = dir.path() / "prefs.db";
    {
        auto p = SqlitePreferences::Open(file);
        p->SetInt("levelNum_last", 16);
        p->SetInt("coins", 99820);
    }
    // Taken after the store above was closed, so no later flush can change the file behind the
    // comparison.
    const std::string before = Bytes(file);
    engine::LogCapture log;
    std::shared_ptr<SqlitePreferences> p;
    {
        // Writes to files fail while this object lives; leaving the scope lifts the limit again.
        FileSizeLimit full(0);
        p = SqlitePreferences::Open(file);
        // Fails on disk but is kept in memory, so the getter below returns 17 while the file still
        // holds 16.
        p->SetInt("levelNum_last", 17);
        EXPECT_FALSE(p->Retry());
    }
    EXPECT_EQ(p->GetInt("coins"), 99820);
    EXPECT_EQ(p->GetInt("levelNum_last"), 17);
    // The limit is already gone here, yet the store still reports failure: that state ends with a
    // successful Retry, not by itself.
    EXPECT_TRUE(p->WritesFailing());
    EXPECT_FALSE(p->IsPersistent());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be written"));
    // Taking a write failure for damage would move good progress aside and start from nothing, so
    // neither the log nor the directory may hint at it.
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_FALSE(AnyDamagedCopy(dir.path()));
    EXPECT_EQ(Bytes(file), before);

    // Writes what piled up in memory; the second store then finds 17 next to the untouched coins.
    ASSERT_TRUE(p->Retry());
    EXPECT_FALSE(p->WritesFailing());
    auto again = SqlitePreferences::Open(file);
    EXPECT_EQ(again->GetInt("levelNum_last"), 17);
    EXPECT_EQ(again->GetInt("coins"), 99820);
}

// The disk fills during play: writes fail with one line, values live on in memory, and the
// first retry after space returns saves them all (deletions included).
TEST(SqlitePreferences, WritesFailingDuringPlayAreKeptAndRetried) {
    tilefall::test::TempDir dir;
    auto file = dir.path() / "prefs.db";
    auto p = SqlitePreferences::Open(file);
    p->SetInt("coins", 250);
    p->SetInt("gone", 1);
    // Starts after the successful writes, so the count below covers the failing ones.
    engine::LogCapture log;
    {
        FileSizeLimit full(0);
        p->SetInt("coins", 300);
        p->SetString("Level_foundedWords", "CAT");
        // The failed deletion must be remembered too. Retrying just the values in memory would
        // leave the old row in the file.
        p->DeleteKey("gone");
    }
    EXPECT_TRUE(p->WritesFailing());
    // Three operations failed but one line is logged, so a full disk does not flood the log during
    // play.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "progress is kept in memory"), 1u);
    EXPECT_EQ(p->GetInt("coins"), 300);

    ASSERT_TRUE(p->Retry());
    auto again = SqlitePreferences::Open(file);
    EXPECT_EQ(again->GetInt("coins"), 300);
    EXPECT_EQ(again->GetString("Level_foundedWords"), "CAT");
    EXPECT_FALSE(again->HasKey("gone"));
}

// A stored array nested far deeper than any array of ours is dropped with a line, not parsed.
TEST(SqlitePreferences, ADeeplyNestedStoredArrayIsDroppedAndTheRestKept) {
    tilefall::test::TempDir dir;
    auto file = dir.path() / "prefs.db";
    // The temporary store creates the file and its table and is closed at the end of the
    // statement, before SQLite opens the file directly.
    SqlitePreferences::Open(file)->SetInt("coins", 250);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The brackets balance, so the text is valid JSON and its depth is the one thing wrong with
    // it. A recursive parser could run out of stack on it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Goes past SetIntArray and its kind, because the store itself would not produce such a row.
    // The columns are key, kind and text.
    const std::string sql = "INSERT INTO prefs VALUES ('deep', 3, '" + deep + "')";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    engine::LogCapture log;
    auto p = SqlitePreferences::Open(file);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "dropping unreadable value of key deep"));
    // The bad row is dropped while loading, so the key counts as missing and the getters fall back
    // to their defaults.
    EXPECT_FALSE(p->HasKey("deep"));
    EXPECT_EQ(p->GetInt("coins"), 250);
}

// A stored array whose elements are not of its kind (a number past int in the rows of a saved
// board, a fraction, a float past float's range, a number among bools, no array at all) is
// dropped with a line as unreadable; the values beside it stay.
TEST(SqlitePreferences, AStoredArrayOfTheWrongShapeIsDroppedAndTheRestKept) {
    const struct {
        int kind;
        const char* text;
    } cases[] = {
        {SqlitePreferences::kInts, "[0,1e300]"},
        {SqlitePreferences::kInts, "[2147483648]"},
        {SqlitePreferences::kInts, "[-2147483649]"},
        {SqlitePreferences::kInts, "[18446744073709551615]"},
        {SqlitePreferences::kInts, "[1.5]"},
        {SqlitePreferences::kFloats, "[1e39]"},
        {SqlitePreferences::kBools, "[1]"},
        {SqlitePreferences::kStrings, "[\"a\",2]"},
        {SqlitePreferences::kStrings, "{\"a\":\"b\"}"},
        {SqlitePreferences::kInts, "7"},
    };
    // The numbers sit just past a limit: 2147483648 and -2147483649 are one beyond int on either
    // side, and 1e39 is above the largest float, about 3.4e38. Each case gets its own directory,
    // so no row is left over from the one before.
    for (const auto& c : cases) {
        tilefall::test::TempDir dir;
        auto file = dir.path() / "prefs.db";
        // The good row holds both ends of the int range, so a check that is too strict fails here.
        // The smallest value is written as -2147483647 - 1 to keep the expression an int.
        SqlitePreferences::Open(file)->SetIntArray("rows", {0, 1, 2147483647, -2147483647 - 1});
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // The text is pasted between single quotes without escaping, so a new case must not
        // contain a single quote.
        const std::string sql =
            "INSERT INTO prefs VALUES ('odd', " + std::to_string(c.kind) + ", '" + c.text + "')";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        engine::LogCapture log;
        auto p = SqlitePreferences::Open(file);
        // The case text is printed on failure, as the loop gives no other hint of which case
        // broke.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "dropping unreadable value of key odd")) << c.text;
        EXPECT_FALSE(p->HasKey("odd")) << c.text;
        EXPECT_EQ(p->GetIntArray("rows"), (std::vector<int>{0, 1, 2147483647, -2147483647 - 1}));
    }
}

// A batch lands whole: a second connection sees none of its writes before the outermost commit.
TEST(SqlitePreferences, ABatchIsCommittedAtOnceByItsOutermostEnd) {
    tilefall::test::TempDir dir;
    auto file = dir.path() / "prefs.db";
    auto p = SqlitePreferences::Open(file);
    {
        // Opens the batch; its destructor at the end of the scope commits, so the scope is the
        // extent of the transaction.
        engine::Preferences::Batch outer(*p);
        p->SetString("Level_foundedWords", "CAT,DOG");
        {
            // Ending this inner batch commits nothing, which is what the reader below shows while
            // the outer one is still open.
            engine::Preferences::Batch inner(*p);
            p->SetInt("levelNum_last", 5);
        }
        // The writing store sees its own values before they are committed.
        EXPECT_EQ(p->GetInt("levelNum_last"), 5);
        // Opened while the batch is pending: it must find neither key, since one without the other
        // would be half-saved progress.
        auto reader = SqlitePreferences::Open(file);
        EXPECT_FALSE(reader->HasKey("levelNum_last"));
        EXPECT_FALSE(reader->HasKey("Level_foundedWords"));
    }
    auto after = SqlitePreferences::Open(file);
    EXPECT_EQ(after->GetInt("levelNum_last"), 5);
    EXPECT_EQ(after->GetString("Level_foundedWords"), "CAT,DOG");
}

}  // namespace
