#include <iostream>

#include "app/Commands.h"
#include "engine/Log.h"

namespace tilefall {

namespace {
struct PlayOptions {
    double quitAfter = -1;
};
PlayOptions& Options() {
    static PlayOptions o;
    return o;
}
}  // namespace

int RunDefaultPlay() {
    engine::Log::Info("tilefall: the game window is not built yet");
    return 0;
}

void AddPlayCommand(CLI::App& app) {
    CLI::App* play = app.add_subcommand("play", "Play the game in a window");
    play->add_option("--quit-after", Options().quitAfter, "Close the game cleanly after S seconds");
    play->callback([] { CommandExitCode() = RunDefaultPlay(); });
}

}  // namespace tilefall
