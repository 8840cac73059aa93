/*
 * Checks that the picture lies in the data folder, starts xdg-open on that folder and reports
 * through `done` before Share returns. Started processes are remembered and collected at the next
 * Share or on destruction, without waiting for them.
 */
#include "platform/DesktopStorySharing.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

extern char** environ;

namespace platform {

DesktopStorySharing::DesktopStorySharing(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)) {}

DesktopStorySharing::~DesktopStorySharing() {
    ReapChildren();
}

void DesktopStorySharing::ReapChildren() {
    // With WNOHANG, waitpid gives 0 while the child runs; its pid (now collected) or -1 drops the
    // entry.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

void DesktopStorySharing::Share(const StoryRequest& request, const Completion& done) {
    ReapChildren();
    const std::filesystem::path& picture = request.screenshot.empty() ? request.image : request.screenshot;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(dataFolder_, ec);
    const std::filesystem::path where = std::filesystem::weakly_canonical(picture.parent_path(), ec);
    // Canonical paths are compared, so links and ".." are resolved first; a picture in a subfolder
    // is refused.
    if (dataFolder_.empty() || ec || where != folder || !std::filesystem::is_regular_file(picture, ec)) {
        if (done) done(false, "the picture is not in the game's data folder");
        return;
    }
    std::string program = "xdg-open";
    std::string argument = folder.string();
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, hence strerror(result) and not errno.
    const int result = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    if (result != 0) {
        if (done) done(false, std::string("cannot start xdg-open: ") + std::strerror(result));
        return;
    }
    children_.push_back(child);
    if (done) done(true, "");
}

}  // namespace platform
