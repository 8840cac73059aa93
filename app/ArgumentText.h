#pragma once
// Command-line arguments are text the tools print, log and store as UTF-8. An argument that is
// not UTF-8 (a stray byte from a script or a file name in another encoding) is refused by its
// option before any command runs, with a line naming it ("--lang: not valid UTF-8") and a
// non-zero exit.
#include <CLI/CLI.hpp>

namespace tilefall {

class ArgumentText {
  public:
    // CLI11's check: refuses a value that is not UTF-8.
    static CLI::Validator Utf8();
    // Gives every option that takes an argument, of `app` and of its subcommands, the check.
    static void RequireUtf8(CLI::App& app);
};

}  // namespace tilefall
