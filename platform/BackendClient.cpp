#include "platform/BackendClient.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace platform {

namespace {

constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds Millis(double seconds) {
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

}  // namespace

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
        shared->running = true;
        lock.unlock();
        BackendReply reply = Perform(*shared, call);
        lock.lock();
        shared->running = false;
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
        bool tooLarge = false;
        std::string answer;
        try {
            httplib::Client client(shared.origin);
            const auto seconds = static_cast<time_t>(s.timeoutSeconds < 1 ? 1 : s.timeoutSeconds);
            client.set_connection_timeout(seconds, 0);
            client.set_read_timeout(seconds, 0);
            client.set_write_timeout(seconds, 0);
            client.set_follow_location(false);
            httplib::Headers headers;
            if (!call.ticket.empty()) headers.emplace("Authorization", "Bearer " + call.ticket);
            const std::string path = shared.basePath + call.path;
            auto receive = [&](const char* data, std::size_t length) {
                if (answer.size() + length > kMaxAnswerBytes) {
                    tooLarge = true;
                    return false;
                }
                answer.append(data, length);
                return true;
            };
            httplib::Result result = call.method == "GET"
                                         ? client.Get(path, headers, receive)
                                         : client.Post(path, headers, call.body.dump(), "application/json");
            if (result && call.method != "GET") answer = result->body;
            if (tooLarge || answer.size() > kMaxAnswerBytes) {
                reply.error = "the answer is too large";
            } else if (!result) {
                reply.error = "no answer: " + httplib::to_string(result.error());
                reached = result.error() != httplib::Error::Connection;
            } else {
                reply.status = result->status;
                reply.body = nlohmann::json::parse(answer, nullptr, false);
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
        const double backoff = s.backoffSeconds * static_cast<double>(1 << (attempt - 1));
        if (shared.changed.wait_for(lock, Millis(backoff), [&] { return shared.stopping; })) return reply;
    }
    return reply;
}

}  // namespace platform
