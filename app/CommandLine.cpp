/*
 * Builds the whole command tree on the given parser. At most one subcommand is accepted and none
 * is required, so a bare `tilefall` still parses.
 */
#include "app/CommandLine.h"

#include "app/ArgumentText.h"
#include "app/Commands.h"

namespace tilefall {

void CommandLine::Register(CLI::App& app, int& exitCode) {
    app.require_subcommand(0, 1);
    AddPlayCommand(app, exitCode);
    AddShotCommand(app, exitCode);
    AddAutoplayCommand(app, exitCode);
    AddLevelCommand(app, exitCode);
    AddTopBoardCommand(app, exitCode);
    AddLintCommand(app, exitCode);
    AddConfigCommand(app, exitCode);
    AddCloudCommand(app, exitCode);
    AddBoardCommand(app, exitCode);
    AddPrefsCommand(app, exitCode);
    AddTournamentCommand(app, exitCode);
    AddNotificationsCommand(app, exitCode);
    // Comes last, when the subcommands and their options are already registered.
    ArgumentText::RequireUtf8(app);
}

}  // namespace tilefall
