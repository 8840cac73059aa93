/*
 * Starts xdg-open and leaves the wait for its end to a detached thread; true means the program
 * started, not that the target opened.
 */
#include "platform/XdgOpen.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/Log.h"

extern char** environ;

namespace platform {

bool XdgOpen::Open(const std::string& target) {
    std::string program = "xdg-open";
    std::string argument = target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number instead of setting errno, so strerror is given
    // `failed`.
    if (failed != 0) {
        engine::Log::Warning(std::string("xdg-open could not start: ") + std::strerror(failed));
        return false;
    }
    std::thread([child] {
        int status = 0;
        // An ended child stays a zombie until it is waited for; a signal can cut the wait short,
        // hence the loop.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace platform
