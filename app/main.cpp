// The tilefall executable: the game, and the tools for level designers and testers.
#include <CLI/CLI.hpp>

#include "app/Commands.h"

int main(int argc, char** argv) {
    CLI::App app{"Tilefall: a word puzzle of falling tiles"};
    app.require_subcommand(0, 1);
    tilefall::AddPlayCommand(app);
    tilefall::AddShotCommand(app);
    tilefall::AddAutoplayCommand(app);
    tilefall::AddLevelCommand(app);
    tilefall::AddTopBoardCommand(app);
    tilefall::AddLintCommand(app);
    tilefall::AddConfigCommand(app);
    tilefall::AddBoardCommand(app);
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty()) return tilefall::RunDefaultPlay();
    return tilefall::CommandExitCode();
}
