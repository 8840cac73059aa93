/*
 * Runs backend calls one at a time on a detached worker thread and brings their results back to
 * the thread that dispatches them. Send queues a call and starts the worker on first use. Work
 * takes the call out, Perform tries it through Exchange until it succeeds, may not be retried,
 * runs out of attempts or the client closes, and the reply waits in `finished` for
 * DispatchFinished. Queue, results and flags live in Shared under one mutex, which is not held
 * during a request or a callback. The destructor waits briefly, then tells the worker to end.
 */
#include "platform/BackendClient.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "platform/NetAnswer.h"
#include "platform/NetModule.h"

namespace platform {

namespace {

constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds Millis(double seconds) {
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

// Sends the call once. `reached` turns false when it surely never left.
BackendReply Exchange(const std::string& origin, const std::string& path, const BackendClient::Call& call,
                      double timeoutSeconds, bool& reached) {
    BackendReply reply;
    // Whole seconds, cut down but at least 1: 2.9 becomes 2 and 0.4 becomes 1.
    const auto seconds = static_cast<int>(timeoutSeconds < 1 ? 1 : timeoutSeconds);
    const std::string body = call.method == "GET" ? std::string() : call.body.dump();
    // The request holds bare pointers, so this string, the body and the header must live until
    // Request returns.
    const std::string bearer = "Bearer " + call.ticket;
    const NetHeader authorization{"Authorization", bearer.c_str()};
    NetRequest request;
    request.origin = origin.c_str();
    request.method = call.method == "GET" ? "GET" : "POST";
    request.path = path.c_str();
    request.headers = &authorization;
    request.headerCount = call.ticket.empty() ? 0 : 1;
    request.body = body.data();
    request.bodyLength = body.size();
    request.contentType = "application/json";
    request.connectSeconds = request.readSeconds = request.writeSeconds = seconds;
    NetAnswer answer(kMaxAnswerBytes);
    NetModule::Game().Request(request, answer);
    if (answer.tooLarge()) {
        reply.error = "the answer is too large";
    } else if (!answer.answered()) {
        reply.error = answer.failure() == NetFailure::Thrown ? "request failed: " + answer.error()
                                                             : "no answer: " + answer.error();
        // A failed connection is taken as proof that the call never left; after another failure
        // the server may have acted on it, which Perform weighs before sending again.
        reached = answer.failure() != NetFailure::Connection;
    } else {
        reply.status = answer.status();
        // Parses without exceptions: bad JSON gives a discarded value, which is no object and
        // becomes null below. A 200 without an object therefore carries an error text and is not
        // ok().
        reply.body = nlohmann::json::parse(answer.body(), nullptr, false);
        if (!reply.body.is_object()) {
            reply.body = nullptr;
            if (reply.status == 200) reply.error = "the answer is no JSON object";
        }
        if (reply.status != 200 && reply.body.is_object()) {
            auto name = reply.body.find("error");
            if (name != reply.body.end() && name->is_string()) reply.error = name->get<std::string>();
        }
        if (reply.status != 200 && reply.error.empty())
            reply.error = "status " + std::to_string(reply.status);
    }
    return reply;
}

}  // namespace

// Owned jointly by the client and the worker, because the detached worker may outlive the client.
// The settings, origin and base path are filled in by the constructor before a worker exists and
// are then read without the lock; the other fields are guarded by `mutex`.
struct BackendClient::Shared {
    BackendSettings settings;
    std::string origin;    // scheme://host[:port]
    std::string basePath;  // the address's own path, without a trailing slash
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<Call, Done>> queue;
    std::vector<std::pair<Done, BackendReply>> finished;
    bool running = false;  // the worker holds a call
    bool stopping = false;
    bool started = false;
};

BackendClient::BackendClient(BackendSettings settings)
    : settings_(std::move(settings)), shared_(std::make_shared<Shared>()) {
    shared_->settings = settings_;
    if (settings_.address.empty()) {
        engine::Log::Info("backend: no TILEFALL_BACKEND set; the cloud profile stays off");
        return;
    }
    std::string why;
    if (!BackendSettings::AddressAllowed(settings_.address, why)) {
        engine::Log::Error("backend: refusing the address in TILEFALL_BACKEND: " + why +
                           "; the cloud profile stays off");
        return;
    }
    // AddressAllowed has made sure of the scheme, so "://" is found. The first slash after the
    // host splits the rest: "host:8443/api/" gives an origin ending in "host:8443" and the base
    // path "/api", to which a call's "/v1/login" is joined.
    const std::size_t hostStart = settings_.address.find("://") + 3;
    const std::size_t pathStart = settings_.address.find('/', hostStart);
    shared_->origin = settings_.address.substr(0, pathStart);
    if (pathStart != std::string::npos) shared_->basePath = settings_.address.substr(pathStart);
    while (!shared_->basePath.empty() && shared_->basePath.back() == '/') shared_->basePath.pop_back();
    enabled_ = true;
}

BackendClient::~BackendClient() {
    std::unique_lock lock(shared_->mutex);
    if (!shared_->started) return;
    // The calls still queued (the quit's upload) get a short while; a worker still busy after it
    // is left to end on its own (it shares only its own state).
    shared_->changed.wait_for(lock, Millis(settings_.quitGraceSeconds),
                              [&] { return shared_->queue.empty() && !shared_->running; });
    // Set in the same locked step that clears the queue, so a waiting worker wakes to an empty
    // queue and returns, and a backoff in Perform is cut short.
    shared_->stopping = true;
    const bool idle = shared_->queue.empty() && !shared_->running;
    if (!idle && !shared_->queue.empty())
        engine::Log::Warning("backend: " + std::to_string(shared_->queue.size()) +
                             " call(s) left unsent at quit");
    shared_->queue.clear();
    lock.unlock();
    shared_->changed.notify_all();
}

void BackendClient::Send(Call call, Done done) {
    std::unique_lock lock(shared_->mutex);
    // The failure goes through `finished`, so its callback runs in DispatchFinished like the
    // others and not inside Send.
    if (!enabled_) {
        BackendReply reply;
        reply.error = "backend off";
        shared_->finished.emplace_back(std::move(done), std::move(reply));
        return;
    }
    shared_->queue.emplace_back(std::move(call), std::move(done));
    if (!shared_->started) {
        shared_->started = true;
        std::thread(Work, shared_).detach();
    }
    lock.unlock();
    shared_->changed.notify_all();
}

int BackendClient::DispatchFinished() {
    std::vector<std::pair<Done, BackendReply>> ready;
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->finished.empty()) return 0;
        // Swapped out so that callbacks run unlocked and may call Send; what finishes meanwhile
        // waits for the next dispatch.
        ready.swap(shared_->finished);
    }
    for (auto& [done, reply] : ready)
        if (done) done(reply);
    return static_cast<int>(ready.size());
}

int BackendClient::Outstanding() const {
    std::lock_guard lock(shared_->mutex);
    return static_cast<int>(shared_->queue.size() + shared_->finished.size() + (shared_->running ? 1 : 0));
}

void BackendClient::Work(std::shared_ptr<Shared> shared) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->changed.wait(lock, [&] { return shared->stopping || !shared->queue.empty(); });
        if (shared->queue.empty()) return;  // stopping
        auto [call, done] = std::move(shared->queue.front());
        shared->queue.pop_front();
        // Set under the same lock that took the call out, so neither Outstanding nor the
        // destructor's wait can overlook it.
        shared->running = true;
        lock.unlock();
        BackendReply reply = Perform(*shared, call);
        lock.lock();
        shared->running = false;
        // Once the client is stopping nobody is left to dispatch, so the reply is dropped and its
        // callback does not run.
        if (!shared->stopping) shared->finished.emplace_back(std::move(done), std::move(reply));
        shared->changed.notify_all();
    }
}

BackendReply BackendClient::Perform(Shared& shared, const Call& call) {
    const BackendSettings& s = shared.settings;
    const std::string what = call.method + " " + call.path;
    const int attempts = s.attempts < 1 ? 1 : s.attempts;
    BackendReply reply;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        reply = BackendReply{};
        bool reached = true;  // the request may have reached the server
        // An exception leaving the detached thread would end the whole program. Caught here, it
        // leaves status 0 and `reached` true, so the call is tried again just when it is
        // repeatable.
        try {
            reply = Exchange(shared.origin, shared.basePath + call.path, call, s.timeoutSeconds, reached);
        } catch (const std::exception& e) {
            reply.error = std::string("request failed: ") + e.what();
        }
        if (reply.ok()) return reply;
        const bool serverTrouble = reply.status == 429 || reply.status >= 500;
        const bool retry =
            attempt < attempts && ((!reply.answered() && (!reached || call.repeatable)) || serverTrouble);
        std::string line = "backend: " + what + " failed (attempt " + std::to_string(attempt) + " of " +
                           std::to_string(attempts) + "): " + reply.error;
        if (reply.answered()) {
            line += " (status " + std::to_string(reply.status) + ")";
            auto message = reply.body.is_object() ? reply.body.find("message") : reply.body.end();
            if (reply.body.is_object() && message != reply.body.end() && message->is_string())
                line += ": " + message->get<std::string>().substr(0, 200);
        }
        engine::Log::Warning(line);
        if (!retry) return reply;
        std::unique_lock lock(shared.mutex);
        // Doubles with each try: 0.5 s and 3 attempts give waits of 0.5 s and 1 s, with none after
        // the last attempt.
        const double backoff = s.backoffSeconds * static_cast<double>(1 << (attempt - 1));
        if (shared.changed.wait_for(lock, Millis(backoff), [&] { return shared.stopping; })) return reply;
    }
    return reply;
}

}  // namespace platform
