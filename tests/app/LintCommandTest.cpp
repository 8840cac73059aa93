// `tilefall lint` end to end: the table, the error lines and the exit code.
#include <gtest/gtest.h>

#include <map>

#include <fstream>

#include "app/Commands.h"
#include "level/InterfaceTerms.h"
#include "level/TileAlphabet.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

// Runs the lint command in-process and checks its printed table, error lines and exit code.
// RunLint builds a fresh CLI11 app per call and gives back the code the command stored, or the one
// app.exit returns when parsing throws; stdout capture ends on both paths, so a second run in the
// same test can start its own. Write lays out a small data folder inside a TempDir, which one test
// fills with two known errors, while the other runs without arguments on the default content.
int RunLint(std::vector<std::string> args, std::string& out) {
    CLI::App app{"tilefall"};
    int exitCode = -1;
    AddLintCommand(app, exitCode);
    args.insert(args.begin(), "lint");
    std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last to first
    testing::internal::CaptureStdout();
    try {
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        out = testing::internal::GetCapturedStdout();
        return app.exit(e);
    }
    out = testing::internal::GetCapturedStdout();
    return exitCode;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(LintCommand, ShippedContentPasses) {
    std::string out;
    EXPECT_EQ(RunLint({}, out), 0) << out;
    EXPECT_NE(out.find("English    LevelsSheet"), std::string::npos) << out;
    EXPECT_NE(out.find("tilefall lint: 0 errors"), std::string::npos) << out;
}

TEST(LintCommand, PrintsOneLinePerErrorAndFails) {
    TempDir dir;
    const auto c = dir.path();
    std::filesystem::create_directories(c / "alphabets");
    std::filesystem::copy_file(TileAlphabet::Root() / "English.txt", c / "alphabets/English.txt");
    Write(c / "sheets/LevelsSheet.csv", "Term,English\nLevelsCount,2\nLevel1,\"CAT,DOG\"\nLevel2,\"OX,X\"\n");
    Write(c / "sheets/SeedsSheet.csv", "Term,English\nSeed1,2610631461\nSeed2,7\n");
    Write(c / "sheets/SubjectsSheet.csv", "Term,English\nSubject1,Pets\nSubject2,Letters\n");
    // Every term the game asks for, but one.
    std::map<std::string, std::string> tables;
    for (std::string_view term : InterfaceTerms::kAll) {
        // Leaving out this one term gives the first of the two expected errors; the second is
        // Level2 above, whose word X is a single letter.
        if (term == "MenuSheet/Collect") continue;
        const auto slash = term.find('/');
        std::string& table = tables[std::string(term.substr(0, slash))];
        // The map makes an empty string at first access, so each category gets its header line
        // once, before its first term.
        if (table.empty()) table = "Term,English\n";
        table += std::string(term.substr(slash + 1)) + (term == "UISheet/RTL" ? ",no\n" : ",English\n");
    }
    for (const auto& [category, text] : tables) Write(c / "texts" / (category + ".csv"), text);
    std::string out;
    EXPECT_EQ(RunLint({"--data", c.string(), "--lang", "en"}, out), 1);
    EXPECT_NE(out.find("error: English MenuSheet/Collect: the game asks for it, but English has no text\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("error: English LevelsSheet/Level2: \"X\" has fewer than 2 tile letters\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("English    LevelsSheet            2       1\n"), std::string::npos) << out;
    // One missing text plus one word that is too short makes 2.
    EXPECT_NE(out.find("tilefall lint: 2 errors"), std::string::npos) << out;

    // Exit code 2 covers an unknown language and a folder that does not exist, apart from the 1
    // for errors found in content.
    EXPECT_EQ(RunLint({"--data", c.string(), "--lang", "Klingon"}, out), 2);
    EXPECT_EQ(RunLint({"--data", (c / "none").string()}, out), 2);
}

}  // namespace
}  // namespace tilefall::test
