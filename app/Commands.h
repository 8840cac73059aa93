#pragma once
// Every subcommand of the `tilefall` executable registers itself here (see main.cpp).
#include <CLI/CLI.hpp>

namespace tilefall {

// Exit code of the subcommand that ran; set by each command's callback.
int& CommandExitCode();

void AddPlayCommand(CLI::App& app);
void AddShotCommand(CLI::App& app);
void AddAutoplayCommand(CLI::App& app);
void AddLevelCommand(CLI::App& app);
void AddTopBoardCommand(CLI::App& app);
void AddLintCommand(CLI::App& app);
void AddConfigCommand(CLI::App& app);
void AddBoardCommand(CLI::App& app);
void AddPrefsCommand(CLI::App& app);
// Runs the game when no subcommand was given.
int RunDefaultPlay();

}  // namespace tilefall
