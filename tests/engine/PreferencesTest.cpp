#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/SqlitePreferences.h"
#include "tests/support/TempDir.h"

namespace {

using engine::SqlitePreferences;

void WriteEveryKind(engine::Preferences& p) {
    p.SetInt("i", -7);
    p.SetFloat("f", 2.5f);
    p.SetString("s", "تست ✓");
    p.SetStringArray("sa", {"a", "", "c"});
    p.SetIntArray("ia", {3, -1});
    p.SetFloatArray("fa", {0.25f});
    p.SetBoolArray("ba", {true, false, true});
}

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
    EXPECT_EQ(p.GetInt("k", 9), 9);
    EXPECT_TRUE(p.GetIntArray("k").empty());
    p.SetBool("b", true);
    EXPECT_EQ(p.GetInt("b"), 1);
}

TEST(Preferences, DeleteKeyAndHasKey) {
    engine::MemoryPreferences p;
    p.SetInt("a", 1);
    EXPECT_TRUE(p.HasKey("a"));
    p.DeleteKey("a");
    p.DeleteKey("never-there");
    EXPECT_FALSE(p.HasKey("a"));
}

TEST(SqlitePreferences, EveryKindSurvivesReopen) {
    tilefall::test::TempDir dir;
    auto file = dir.path() / "prefs.db";
    {
        auto p = SqlitePreferences::Open(file);
        ASSERT_TRUE(p->IsPersistent());
        WriteEveryKind(*p);
        p->SetInt("gone", 1);
        p->DeleteKey("gone");
    }
    auto again = SqlitePreferences::Open(file);
    ExpectEveryKind(*again);
    EXPECT_FALSE(again->HasKey("gone"));
}

TEST(SqlitePreferences, WriteIsVisibleToASecondConnectionAtOnce) {
    tilefall::test::TempDir dir;
    auto file = dir.path() / "prefs.db";
    auto writer = SqlitePreferences::Open(file);
    writer->SetInt("level", 12);
    auto reader = SqlitePreferences::Open(file);  // the writer is still open: no close-time flush
    EXPECT_EQ(reader->GetInt("level"), 12);
}

TEST(SqlitePreferences, DamagedFileIsMovedAsideAndReplaced) {
    tilefall::test::TempDir dir;
    auto file = dir.path() / "prefs.db";
    {
        std::ofstream out(file, std::ios::binary);
        out << std::string(8192, '\x5a');
    }
    engine::LogCapture log;
    auto p = SqlitePreferences::Open(file);
    EXPECT_TRUE(p->IsPersistent());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is damaged; moved aside"));
    p->SetInt("fresh", 1);
    EXPECT_EQ(SqlitePreferences::Open(file)->GetInt("fresh"), 1);
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        aside += e.path().filename().string().find(".damaged-") != std::string::npos;
    EXPECT_GE(aside, 1);
}

}  // namespace
