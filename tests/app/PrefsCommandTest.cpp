// `tilefall prefs` end to end: the exact JSON that other tools read, one key, a damaged store.
#include <gtest/gtest.h>

#include <fstream>

#include "app/Commands.h"
#include "engine/SqlitePreferences.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

// Each test fills a temporary directory with its own prefs.db and passes that directory to
// RunPrefs through --data. RunPrefs runs the command inside the test process and returns its exit
// code and both output streams as a Result, which the tests check against literal text.
struct Result {
    int code = -1;
    std::string out;
    std::string err;
};

Result RunPrefs(std::vector<std::string> args) {
    CLI::App app{"tilefall"};
    int exitCode = -1;
    AddPrefsCommand(app, exitCode);
    // Goes in front before the reversal, so {"--data", d} ends as {d, "--data", "prefs"} and the
    // subcommand is read first.
    args.insert(args.begin(), "prefs");
    std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last to first
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    app.parse(args);
    Result r;
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    r.code = exitCode;
    return r;
}

TEST(PrefsCommand, PrintsTheStoreAsOneJsonObjectOrOneValueAndNeverWrites) {
    TempDir dir;
    {
        // The block ends p's lifetime before the file's bytes are read below.
        auto p = engine::SqlitePreferences::Open(dir.path() / "prefs.db");
        p->SetInt("coin", 180);
        // 0.5 is exact in binary, so the expected JSON needs no rounding.
        p->SetFloat("volume", 0.5f);
        p->SetString("LastDailyGift", "2026-12-24T10:00:00+01:00");
        p->SetIntArray("Level_WordObjects_rows", {0, 1});
        p->SetBoolArray("flags", {true, false});
    }
    const std::string before = [&] {
        std::ifstream in(dir.path() / "prefs.db", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();

    Result all = RunPrefs({"--data", dir.path().string()});
    EXPECT_EQ(all.code, 0);
    // Keys come in byte order, not in the order they were set: capitals sort before small letters,
    // so "Level_WordObjects_rows" precedes "coin".
    EXPECT_EQ(
        all.out,
        "{\"LastDailyGift\":\"2026-12-24T10:00:00+01:00\",\"Level_WordObjects_rows\":[0,1],\"coin\":180,"
        "\"flags\":[true,false],\"volume\":0.5}\n");

    Result one = RunPrefs({"--data", dir.path().string(), "--key", "coin"});
    EXPECT_EQ(one.code, 0);
    EXPECT_EQ(one.out, "180\n");

    Result missing = RunPrefs({"--data", dir.path().string(), "--key", "nope"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("no key nope"), std::string::npos) << missing.err;

    // Compared byte for byte after all three runs, the failed lookup included.
    std::ifstream in(dir.path() / "prefs.db", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
}

TEST(PrefsCommand, RefusesADamagedStoreWithOneLineAndLeavesItAlone) {
    TempDir dir;
    // SQLite files begin with a fixed header, which a run of Z lacks.
    std::ofstream(dir.path() / "prefs.db", std::ios::binary) << std::string(8192, 'Z');
    Result r = RunPrefs({"--data", dir.path().string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("is damaged"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db"));
    // The file existing is not enough: a copy set aside under a .damaged- name would also break
    // the promise.
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos);
}

}  // namespace
}  // namespace tilefall::test
