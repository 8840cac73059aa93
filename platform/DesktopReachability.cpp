/*
 * Answers from the result of the last finished name look-up while a detached thread works on the
 * next one. Online() starts a look-up when the period has run out, then reads the atomic that the
 * worker writes, so a fresh result usually shows at a later call.
 */
#include "platform/DesktopReachability.h"

#include <netdb.h>
#include <sys/socket.h>

#include <cstdlib>
#include <string_view>
#include <thread>

#include "engine/Log.h"

namespace platform {

namespace {

bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && std::string_view(value) == "1";
}

bool Resolves(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int result = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (found) freeaddrinfo(found);
    return result == 0;
}

}  // namespace

DesktopReachability::DesktopReachability(std::string host, Clock::duration refresh)
    : host_(std::move(host)), refresh_(refresh) {
    // Offline is tested first, so it wins when both variables are "1".
    if (EnvironmentSet("TILEFALL_OFFLINE")) {
        forced_ = 0;
    } else if (EnvironmentSet("TILEFALL_ONLINE")) {
        forced_ = 1;
    }
}

std::shared_ptr<DesktopReachability> DesktopReachability::FromEnvironment() {
    const char* host = std::getenv("TILEFALL_REACHABILITY_HOST");
    return std::make_shared<DesktopReachability>(host && *host ? host : kDefaultHost,
                                                 std::chrono::seconds(30));
}

bool DesktopReachability::Online() {
    if (forced_ >= 0) return forced_ == 1;
    const Clock::time_point now = Clock::now();
    if (!started_ || now - lastStart_ >= refresh_) StartLookUp();
    const bool online = shared_->online.load();
    if (online != lastAnswer_) {  // told on the main thread, once per change
        lastAnswer_ = online;
        engine::Log::Info("reachability: " + host_ + (online ? " resolves" : " does not resolve"));
    }
    return online;
}

void DesktopReachability::StartLookUp() {
    // The exchange tests and claims the flag in one step. Returning here leaves `lastStart_` old,
    // so the next Online() tries again.
    if (shared_->running.exchange(true)) return;  // the last look-up has not answered yet
    started_ = true;
    lastStart_ = Clock::now();
    // The captures are copies, so the thread touches no member and may outlive this object.
    std::thread([shared = shared_, host = host_] {
        // The answer is stored before the flag is cleared, so an older look-up cannot overwrite a
        // newer one.
        shared->online = Resolves(host);
        shared->running = false;
    }).detach();
}

}  // namespace platform
