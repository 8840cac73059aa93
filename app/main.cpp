// The tilefall executable: the game, and the tools for level designers and testers.
#include <CLI/CLI.hpp>

#include <exception>
#include <memory>
#include <string>

#include "app/Commands.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"

namespace {

int Run(int argc, char** argv) {
    CLI::App app{"Tilefall: a word puzzle of falling tiles"};
    app.require_subcommand(0, 1);
    int exitCode = 0;
    tilefall::AddPlayCommand(app, exitCode);
    tilefall::AddShotCommand(app, exitCode);
    tilefall::AddAutoplayCommand(app, exitCode);
    tilefall::AddLevelCommand(app, exitCode);
    tilefall::AddTopBoardCommand(app, exitCode);
    tilefall::AddLintCommand(app, exitCode);
    tilefall::AddConfigCommand(app, exitCode);
    tilefall::AddBoardCommand(app, exitCode);
    tilefall::AddPrefsCommand(app, exitCode);
    tilefall::AddTournamentCommand(app, exitCode);
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty()) return tilefall::RunDefaultPlay();
    return exitCode;
}

// Closes the player's store (every change is already committed; closing also folds the
// write-ahead log into the database) before the process ends on an error.
void FlushPreferences() {
    engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        FlushPreferences();
        engine::Log::Error(std::string("tilefall stopped on an unexpected error: ") + e.what());
    } catch (...) {
        FlushPreferences();
        engine::Log::Error("tilefall stopped on an unexpected error of unknown kind");
    }
    return 1;
}
