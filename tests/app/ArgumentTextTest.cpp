// The tools' arguments are checked as UTF-8 by the command line main parses: a bad byte is
// answered by its option, by name, with a failing exit and no command run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

struct Outcome {
    int exitCode;
    bool commandRan;
    std::string errors;
};

Outcome Parse(std::vector<std::string> args) {
    CLI::App app{"tilefall"};
    int exitCode = -1;
    CommandLine::Register(app, exitCode);
    std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last to first
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int code = 0;
    try {
        app.parse(args);
        code = exitCode;
    } catch (const CLI::ParseError& e) {
        code = app.exit(e);
    }
    testing::internal::GetCapturedStdout();
    return {code, exitCode != -1, testing::internal::GetCapturedStderr()};
}

TEST(ArgumentText, AnArgumentThatIsNotUtf8IsRefusedByItsOption) {
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"lint", "--lang", "\xff"}, "--lang: not valid UTF-8"},
        {{"board", "--words", "CAT,D\xc3", "--seed", "1"}, "--words: not valid UTF-8"},       // cut short
        {{"prefs", "--data", "/tmp/a\xed\xa0\x80"}, "--data: not valid UTF-8"},               // a surrogate
        {{"level", "--number", "1", "--content", "\xc0\xaf"}, "--content: not valid UTF-8"},  // overlong
        {{"shot", "--out", "x.png", "--toast", "message:\x80"}, "--toast: not valid UTF-8"},
        {{"autoplay", "--levels", "\xfe"}, "--levels: not valid UTF-8"},
    };
    for (const auto& c : cases) {
        const Outcome out = Parse(c.args);
        EXPECT_NE(out.exitCode, 0) << c.line;
        EXPECT_FALSE(out.commandRan) << c.line;
        EXPECT_NE(out.errors.find(c.line + "\n"), std::string::npos) << out.errors;
    }
}

TEST(ArgumentText, TextInAnyScriptPassesTheCheck) {
    TempDir dir;
    const Outcome out = Parse({"prefs", "--data", (dir.path() / "بازیکن").string(), "--key", "coin"});
    EXPECT_TRUE(out.commandRan) << out.errors;
    EXPECT_EQ(out.errors.find("UTF-8"), std::string::npos) << out.errors;
}

}  // namespace
}  // namespace tilefall::test
