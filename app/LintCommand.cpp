// `tilefall lint`: checks every sheet of every language of a content folder, prints a table of
// levels and errors per language and sheet with one line per error, and fails on any error.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BoardBuilder.h"
#include "app/Commands.h"
#include "app/MissingWordListing.h"
#include "board/StackBoardController.h"
#include "core/config/DailyGame_RemoteConfigData.h"
#include "core/config/RemoteConfigRegistry.h"
#include "engine/DataFolders.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "level/ContentLinter.h"
#include "level/InterfaceTerms.h"
#include "platform/LocalizationManager.h"

namespace tilefall {

namespace {

// Values of the command line. Without --data, the installed content folder is used, or the one in
// the source tree as a fallback.
struct LintOptions {
    std::string lang;
    std::optional<std::string> reports;  // a data folder whose missing-word reports are listed instead
    std::string data =
        engine::DataFolders::InstalledOr("content", std::string(TILEFALL_SOURCE_DIR) + "/content").string();
};

// Code 2 means the check could not run, as opposed to 1 for errors found in the content.
int Fail(const std::string& line) {
    std::cerr << "tilefall lint: " << line << "\n";
    return 2;
}

// The lowest normal level at which daily levels are played: their boards get that level's limits.
int DailyLevelCounter() {
    DailyGame_RemoteConfigData daily{"DailyGame", "dailygame_config"};
    if (!RemoteConfigRegistry::LoadBuiltIn(daily)) return 1;
    // Levels count from 1, so a lock level of 0 gives 1, the same value as when the built-in
    // config can't be loaded.
    return std::max(1, daily.lockLevel());
}

// Formats one table line. All columns are strings, so the heading and the "-" of a sheet without
// levels share the format with the numbers. The widths are minimums: a longer name pushes its line
// to the right, and snprintf cuts the line at 159 characters.
std::string Row(const std::string& language, const std::string& sheet, const std::string& levels,
                const std::string& errors) {
    char line[160];
    std::snprintf(line, sizeof line, "%-10s %-16s %7s %7s", language.c_str(), sheet.c_str(), levels.c_str(),
                  errors.c_str());
    return line;
}

// Returns the process's exit code: 0 without errors, 1 with content errors, 2 if the check can't
// start. With --reports it only lists the reports and never looks at the content folder.
int Run(const LintOptions& o) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    if (o.reports) return MissingWordListing::Print(*o.reports, std::cout, std::cerr);
    // With an error code the call doesn't throw: a path that can't be examined counts as not a
    // directory.
    std::error_code ec;
    if (!std::filesystem::is_directory(o.data, ec))
        return Fail("the content folder " + o.data + " does not exist");

    ContentLinter linter(o.data);
    std::vector<std::string> languages;
    // Without --lang the list stays empty, which asks the linter for every language. An unknown
    // language must therefore stop here, or a typing mistake would check them all.
    if (!o.lang.empty()) {
        for (const std::string& name : linter.Languages())
            if (name == o.lang || platform::LocalizationManager::LanguageCode(name) == o.lang)
                languages.push_back(name);
        if (languages.empty()) return Fail("the content has no language \"" + o.lang + "\"");
    }

    BoardBuilder builder;
    if (const std::string error = builder.LoadGameplay(""); !error.empty()) return Fail(error);
    const int dailyCounter = DailyLevelCounter();
    // The builder is captured by reference, which holds because the linter runs before this
    // function returns.
    linter.SetBoardCheck([&builder, dailyCounter](const ContentLinter::BoardLevel& level) {
        // Each board is the first one of its level: no saved state from the boards before it.
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
        // Normal level 57 is built with counter 57; any other type uses the daily counter,
        // whatever its own number.
        const int counter = level.type == LevelType::Normal ? level.number : dailyCounter;
        const auto rig = builder.Build(level.stackWords, level.seed, {1000.f, 1000.f}, counter);
        return rig->board().autoReshufflesTotal;
    });
    // The board check and the terms must both be set before the run that uses them.
    linter.SetGameTerms(InterfaceTerms::kAll);
    linter.Run(languages);

    for (const auto& e : linter.errors())
        std::cout << "error: " << (e.language.empty() ? "" : e.language + " ") << e.term << ": " << e.message
                  << "\n";
    if (!linter.errors().empty()) std::cout << "\n";
    std::cout << Row("Language", "Sheet", "Levels", "Errors") << "\n";
    // The table follows the errors, so the totals end up at the bottom of a long output.
    for (const auto& s : linter.sheets())
        std::cout << Row(s.language, s.sheet, s.levelSheet ? std::to_string(s.levels) : "-",
                         std::to_string(s.errors))
                  << "\n";
    std::cout << "\ntilefall lint: " << linter.errors().size() << " errors\n";
    return linter.errors().empty() ? 0 : 1;
}

}  // namespace

// The parser keeps references to the option fields and reads them after this function has
// returned, so they live in a shared object that the callback keeps alive. The caller's exitCode
// must likewise outlive the parsing.
void AddLintCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<LintOptions>();
    CLI::App* cmd =
        app.add_subcommand("lint", "Check the level sheets and interface texts of every language");
    LintOptions& o = *options;
    o = LintOptions{};
    cmd->add_option("--lang", o.lang, "Only this language (name or code)");
    cmd->add_option("--data", o.data, "Content folder (default: the game's content/)");
    cmd->add_option("--reports", o.reports,
                    "List the missing words reported in this data folder instead (language, level, word)");
    cmd->callback([options, &exitCode] { exitCode = Run(*options); });
}

}  // namespace tilefall
