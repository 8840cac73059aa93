// The tilefall executable: the game, and the tools for level designers and testers.
#include <CLI/CLI.hpp>

#include "app/Commands.h"

int main(int argc, char** argv) {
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
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty()) return tilefall::RunDefaultPlay();
    return exitCode;
}
