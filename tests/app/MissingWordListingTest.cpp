// `tilefall lint --reports DIR`: the reported missing words of a data folder, sorted, escaped,
// counted; a folder that cannot be read fails with one line, a report that cannot be read is
// left out with a warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Commands.h"
#include "engine/SqlitePreferences.h"
#include "play/MissingWordReports.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

// Stores missing-word reports in a temporary preferences database, runs lint with --reports on
// that folder, and compares exit code, stdout and stderr. Store writes the raw JSON text and
// closes the database again, RunLint then opens the folder through the command, and LintRun
// carries the three results back. Reports that do not read only cost a warning and leave exit code
// 0, while a folder that cannot be read gives 1 and no listing.
struct LintRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

LintRun RunLint(std::vector<std::string> args) {
    CLI::App app{"tilefall"};
    LintRun run;
    // The command keeps a reference to run.exitCode and writes it during parse, so run has to
    // exist before the command is added.
    AddLintCommand(app, run.exitCode);
    args.insert(args.begin(), "lint");
    std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last to first
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // Nothing is caught here: arguments that CLI11 refuses throw out of this function and fail the
    // test.
    app.parse(args);
    run.out = testing::internal::GetCapturedStdout();
    run.err = testing::internal::GetCapturedStderr();
    return run;
}

void Store(const std::filesystem::path& folder, const std::string& value) {
    // The handle is local, so it is released on return, before the lint run opens the same file.
    auto store = engine::SqlitePreferences::Open(folder / "prefs.db");
    ASSERT_NE(store, nullptr);
    store->SetString(MissingWordReports::kKey, value);
    // An ordinary setting beside the reports, which must not show up in the listing.
    store->SetInt("levelNum_last", 9);
}

TEST(MissingWordListing, ListsTheReportsSortedByLanguageThenWordAndEscaped) {
    TempDir dir;
    // The input is out of order on purpose. The levels 12, 3 and 4 in the expected English lines
    // show that the word decides and not the level: AB, QEX, ZOT, and Persian after them.
    Store(dir.path(), R"([{"word":"ZOT","language":"English","level":4},)"
                      R"({"word":"گلن","language":"Persian","level":2},)"
                      R"({"word":"AB\tC\nD\\","language":"English","level":12},)"
                      R"({"word":"QEX","language":"English","level":3,"type":"Daily"}])");
    const LintRun run = RunLint({"--reports", dir.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Tab, newline and backslash inside a word come out as two characters each, so a report stays
    // on one line with three tab-separated fields.
    EXPECT_EQ(run.out,
              "English\t12\tAB\\tC\\nD\\\\\n"
              "English\tDaily 3\tQEX\n"
              "English\t4\tZOT\n"
              "Persian\t2\tگلن\n"
              "tilefall lint: 4 reports\n");
    EXPECT_EQ(run.err, "");
}

TEST(MissingWordListing, ReportsThatDoNotReadAreLeftOutWithAWarning) {
    struct Case {
        const char* value;
        const char* out;
        const char* warning;
    };
    // The third case mixes good and bad: 7 is no report and CAT has no level, yet OWL is still
    // listed and counted. The warning calls CAT report 2, so numbering starts at 1 and includes
    // entries left out.
    const Case cases[] = {
        {"not json at all", "tilefall lint: 0 reports\n", "is not a list of reports"},
        {R"({"word":"CAT"})", "tilefall lint: 0 reports\n", "is not a list of reports"},
        {R"([7,{"word":"CAT","language":"English"},{"word":"OWL","language":"English","level":1}])",
         "English\t1\tOWL\ntilefall lint: 1 report\n", "report 2 has no level number"},
        {R"([{"word":"","language":"English","level":1}])", "tilefall lint: 0 reports\n",
         "report 1 has no word"},
        {R"([{"word":"CAT","language":"English","level":1,"type":"Weekly"}])", "tilefall lint: 0 reports\n",
         "report 1 has an unknown level type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TempDir dir;
        Store(dir.path(), c.value);
        const LintRun run = RunLint({"--reports", dir.path().string()});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, c.out);
        // Only parts of the text are looked for, since one list can give more than one warning.
        EXPECT_NE(run.err.find("warning: missingWordReports: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.warning), std::string::npos) << run.err;
    }
}

TEST(MissingWordListing, AFolderWithoutReportsListsNone) {
    TempDir dir;
    { auto store = engine::SqlitePreferences::Open(dir.path() / "prefs.db"); }
    // The block above created the database and closed it again, so the file exists but holds no
    // reports key.
    const LintRun run = RunLint({"--reports", dir.path().string()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "tilefall lint: 0 reports\n");
}

TEST(MissingWordListing, AMissingOrUnreadableFolderFailsWithOneLine) {
    TempDir dir;
    // The first folder does not exist; the second does, but has no prefs.db in it.
    for (const auto& folder : {dir.path() / "nowhere", dir.path()}) {
        SCOPED_TRACE(folder.string());
        const LintRun run = RunLint({"--reports", folder.string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // rfind with position 0 can match only at the start, so a result of 0 means that the line
        // begins with this text.
        EXPECT_EQ(run.err.rfind("tilefall lint: the data folder " + folder.string(), 0), 0u) << run.err;
    }
}

}  // namespace
}  // namespace tilefall::test
