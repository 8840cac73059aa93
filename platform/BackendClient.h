#pragma once
// Our client of the game's backend: JSON over HTTP(S) to the configured address. Calls queue to
// one worker thread, which sends them with timeouts and retries with backoff and writes one line
// per failure (never the ticket); their results wait until the frame thread asks for them
// (DispatchFinished, once per frame), so a slow or dead server never holds up a frame. Without an
// address (or with a refused one) the client is off and every call fails at once, on the frame
// thread too.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/BackendReply.h"
#include "platform/BackendSettings.h"

namespace platform {

class BackendClient {
  public:
    using Done = std::function<void(const BackendReply&)>;

    struct Call {
        std::string method = "POST";  // "POST" or "GET"
        std::string path;             // "/v1/login"
        nlohmann::json body = nlohmann::json::object();
        std::string ticket;  // sent as the bearer token when not empty
        // Whether the call may be sent again once it may have reached the server (a call that
        // changes something once, as a redemption, is only repeated when it never left).
        bool repeatable = true;
    };

    explicit BackendClient(BackendSettings settings);
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    bool enabled() const { return enabled_; }
    const BackendSettings& settings() const { return settings_; }

    // Queues the call; `done` runs on the frame thread in a later DispatchFinished.
    void Send(Call call, Done done);
    // Frame thread: runs the callbacks of the calls that have finished; returns how many ran.
    int DispatchFinished();
    // Calls queued, running or finished but not yet dispatched.
    int Outstanding() const;

  private:
    struct Shared;
    static void Work(std::shared_ptr<Shared> shared);
    static BackendReply Perform(Shared& shared, const Call& call);

    BackendSettings settings_;
    bool enabled_ = false;
    std::shared_ptr<Shared> shared_;
};

}  // namespace platform
