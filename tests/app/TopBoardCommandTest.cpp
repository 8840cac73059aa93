// `tilefall topboard` holds its words to what a level may hold, so that its time stays bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "level/Level.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {
namespace {

struct Result {
    int code = -1;
    std::string err;
};

Result RunTopBoard(const std::string& words) {
    CLI::App app{"tilefall"};
    // Neither 0 nor 2, so a command that leaves its exit code unset fails every case.
    int exitCode = -1;
    AddTopBoardCommand(app, exitCode);
    std::vector<std::string> args = {"topboard", "--words", words,   "--width", "900",
                                     "--min",    "50",      "--max", "100"};
    std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last to first
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    app.parse(args);
    // Ends the capture and drops the text; only the exit code and the error text are judged.
    testing::internal::GetCapturedStdout();
    return {exitCode, testing::internal::GetCapturedStderr()};
}

TEST(TopBoardCommand, RefusesWordsLongerThanALevelHoldsAndTooManyWords) {
    ServiceSlots slots;
    // Exactly at the limit, so this word must pass; one more B makes 31 letters and must be
    // refused.
    const std::string widest(Level::kMaxWordLetters, 'B');
    std::string many = "CAT";
    // Makes 1 + 200 = 201 words, one above the limit, with the repeats counted.
    for (int i = 0; i < 200; ++i) many += ",DOG";
    const struct {
        std::string words;
        int code;
        const char* error;
    } cases[] = {
        {"CAT," + widest, 0, ""},
        {"CAT," + widest + "B", 2, "more than 30 letters"},
        {std::string(100000, 'A'), 2, "more than 30 letters"},
        {many, 2, "more than 200 words"},
    };
    for (const auto& c : cases) {
        const Result r = RunTopBoard(c.words);
        // Cut to 40 characters, so that a failure does not print the word of 100000 letters.
        EXPECT_EQ(r.code, c.code) << c.words.substr(0, 40);
        // An empty error is found at position 0 of any text, so the accepted case rests on its
        // exit code.
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace tilefall::test
