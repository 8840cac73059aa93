#pragma once
// The `tilefall` command line as main parses it: every subcommand, each option's arguments
// checked as UTF-8 text.
#include <CLI/CLI.hpp>

namespace tilefall {

class CommandLine {
  public:
    // Registers the subcommands on `app`; the one that runs sets `exitCode`.
    static void Register(CLI::App& app, int& exitCode);
};

}  // namespace tilefall
