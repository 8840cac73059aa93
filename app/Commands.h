#pragma once
// Every subcommand of the `tilefall` executable registers itself here (see main.cpp). The
// command's callback sets `exitCode` (main's) to the exit code of the subcommand that ran.
#include <CLI/CLI.hpp>

namespace tilefall {

void AddPlayCommand(CLI::App& app, int& exitCode);
void AddShotCommand(CLI::App& app, int& exitCode);
void AddAutoplayCommand(CLI::App& app, int& exitCode);
void AddLevelCommand(CLI::App& app, int& exitCode);
void AddTopBoardCommand(CLI::App& app, int& exitCode);
void AddLintCommand(CLI::App& app, int& exitCode);
void AddConfigCommand(CLI::App& app, int& exitCode);
void AddBoardCommand(CLI::App& app, int& exitCode);
void AddPrefsCommand(CLI::App& app, int& exitCode);
void AddTournamentCommand(CLI::App& app, int& exitCode);
void AddCloudCommand(CLI::App& app, int& exitCode);
void AddNotificationsCommand(CLI::App& app, int& exitCode);
// Runs the game when no subcommand was given.
int RunDefaultPlay();

}  // namespace tilefall
