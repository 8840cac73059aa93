/*
 * Queues events in memory and in a file, and posts them in batches over HTTP from a worker thread.
 * Start() loads what an earlier run left and starts Run(), and Add() appends to both copies and
 * wakes it. Run() removes a batch only after a 2xx answer, so an event may be sent twice, but it
 * stays queued until it is delivered or pushed out by newer ones. mutex_ guards the queue, its
 * file and the flags, and is released while a request runs. Post() reads address_ and settings_
 * without it, so they change only while no worker runs.
 */
#include "platform/AnalyticsCollector.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Log.h"
#include "platform/NetAnswer.h"
#include "platform/NetModule.h"

namespace platform {

namespace {

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The host of "host[:port]" (an IPv6 literal keeps its brackets).
std::string HostOf(const std::string& authority) {
    // An IPv6 literal has colons of its own, so it is cut at the bracket. Without a closing
    // bracket npos + 1 wraps to 0 and the host is empty.
    if (!authority.empty() && authority.front() == '[') return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

}  // namespace

AnalyticsCollector::Settings AnalyticsCollector::Settings::FromEnvironment() {
    Settings settings;
    if (const char* url = std::getenv("TILEFALL_ANALYTICS_URL")) settings.url = url;
    return settings;
}

AnalyticsCollector::~AnalyticsCollector() {
    // A std::thread destroyed while joinable ends the program, so the worker is joined first.
    Stop();
}

bool AnalyticsCollector::ParseAddress(const std::string& url, Address& out, std::string& error) {
    const bool secure = StartsWith(url, "https://");
    if (!secure && !StartsWith(url, "http://")) {
        error = "the collector's address is not an http(s) address";
        return false;
    }
    const std::size_t hostStart = url.find("://") + 3;
    const std::size_t pathStart = url.find('/', hostStart);
    // With no path, pathStart is npos and substr cuts the oversized count to the end. After the
    // scheme, localhost:8080/in gives the authority localhost:8080 and the path /in.
    const std::string authority = url.substr(hostStart, pathStart - hostStart);
    const std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    // The '@' has to be refused before HostOf() is asked: from localhost:1@other it would return
    // localhost, although the host is other.
    if (authority.empty() || authority.find_first_of("@ \t\r\n?#") != std::string::npos ||
        path.find_first_of(" \t\r\n") != std::string::npos) {
        error = "the collector's address is not a plain http(s) address";
        return false;
    }
    const std::string host = HostOf(authority);
    if (!secure && host != "127.0.0.1" && host != "localhost") {
        error = "the collector is reached by https only (plain http only to 127.0.0.1 or localhost)";
        return false;
    }
    out.origin = url.substr(0, hostStart) + authority;
    out.path = path;
    return true;
}

bool AnalyticsCollector::Start(const Settings& settings, const std::filesystem::path& bufferFile) {
    // The old worker must be gone before the address, the settings and the file are replaced under
    // it.
    Stop();
    std::string error;
    if (!ParseAddress(settings.url, address_, error)) {
        engine::Log::Warning("analytics: " + error + "; the collector sink is off");
        return false;
    }
    settings_ = settings;
    // A batch of 0 would post empty batches over and over without removing an event.
    if (settings_.batchSize == 0) settings_.batchSize = 1;
    if (settings_.maxBufferedEvents == 0) settings_.maxBufferedEvents = 1;
    file_ = bufferFile;
    std::lock_guard lock(mutex_);
    pending_.clear();
    frontNumber_ = 0;
    std::size_t damaged = 0;
    if (std::ifstream in{file_}) {
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            // A line cut short while being written fails here; inside a batch it would spoil the
            // JSON of the whole request.
            if (nlohmann::json::accept(line)) {
                pending_.push_back(std::move(line));
            } else {
                damaged++;
            }
        }
    }
    if (damaged)
        engine::Log::Warning("analytics: " + std::to_string(damaged) +
                             " damaged lines of the collector's buffer are left out");
    while (pending_.size() > settings_.maxBufferedEvents) DropOldest();
    RewriteFile();
    if (!pending_.empty())
        engine::Log::Info("analytics: " + std::to_string(pending_.size()) + " events wait for the collector");
    // Stop() left this set, and Run() would return at once if it stayed so. The new thread blocks
    // on mutex_ until this method returns.
    stopping_ = false;
    worker_ = std::thread([this] { Run(); });
    return true;
}

void AnalyticsCollector::Stop() {
    {
        // Set under the lock so that it cannot fall between Run()'s check and its wait, where the
        // wake-up would be lost.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Joined without the lock, which Run() needs in order to finish. A request under way is waited
    // for.
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(mutex_);
    if (append_) std::fclose(append_);
    append_ = nullptr;
}

void AnalyticsCollector::Add(std::string_view sink, std::string_view eventJson) {
    {
        std::lock_guard lock(mutex_);
        if (!worker_.joinable()) return;
        std::string line;
        line.reserve(eventJson.size() + sink.size() + 24);
        // Both parts go in unescaped, so eventJson has to be valid JSON on one line; otherwise
        // Start() leaves the line out as damaged after a restart.
        line.append("{\"sink\":\"").append(sink).append("\",\"event\":").append(eventJson).append("}");
        if (pending_.size() >= settings_.maxBufferedEvents) {
            DropOldest();
            RewriteFile();
        }
        if (append_) {
            std::fwrite(line.data(), 1, line.size(), append_);
            std::fputc('\n', append_);
            std::fflush(append_);
        }
        pending_.push_back(std::move(line));
    }
    wake_.notify_one();
}

void AnalyticsCollector::SetPaused(bool paused) {
    {
        std::lock_guard lock(mutex_);
        paused_ = paused;
    }
    wake_.notify_all();
}

std::size_t AnalyticsCollector::Buffered() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

std::size_t AnalyticsCollector::Delivered() const {
    std::lock_guard lock(mutex_);
    return delivered_;
}

std::size_t AnalyticsCollector::Dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

// With the lock held: a tenth of the buffer (at least one event) goes, oldest first.
void AnalyticsCollector::DropOldest() {
    // With a limit of 1000, 100 events go at once, so a full buffer costs one file rewrite per 100
    // additions, not one for each.
    const std::size_t count =
        std::min(pending_.size(), std::max<std::size_t>(1, settings_.maxBufferedEvents / 10));
    for (std::size_t i = 0; i < count; ++i) pending_.pop_front();
    // Keeps frontNumber_ the number of the front event, by which Run() finds what is left of its
    // batch.
    frontNumber_ += count;
    dropped_ += count;
    engine::Log::Warning("analytics: the collector's buffer is full (" +
                         std::to_string(settings_.maxBufferedEvents) + " events); the oldest " +
                         std::to_string(count) + " are dropped");
}

// With the lock held: the file gets exactly what is pending (written aside, then moved over it).
void AnalyticsCollector::RewriteFile() {
    // The handle belongs to the file about to be replaced; lines written through it later would
    // miss the new one.
    if (append_) std::fclose(append_);
    append_ = nullptr;
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    const std::filesystem::path aside = file_.string() + ".new";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        for (const std::string& line : pending_) out << line << '\n';
        out.flush();
        if (!out) engine::Log::Warning("analytics: cannot write the collector's buffer " + aside.string());
    }
    std::filesystem::rename(aside, file_, ec);
    if (ec) engine::Log::Warning("analytics: cannot replace the collector's buffer: " + ec.message());
    // While append_ is null, Add() keeps events in memory only.
    append_ = std::fopen(file_.string().c_str(), "ab");
    if (!append_) engine::Log::Warning("analytics: cannot open the collector's buffer " + file_.string());
}

// With the lock held.
std::string AnalyticsCollector::Batch(std::size_t count) const {
    std::string body = "{\"events\":[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i) body += ',';
        body += pending_[i];
    }
    body += "]}";
    return body;
}

void AnalyticsCollector::Run() {
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(mutex_);
    bool failing = false;
    Clock::time_point retryAt{};
    while (!stopping_) {
        if (pending_.empty() || paused_) {
            wake_.wait(lock);
            continue;
        }
        // Add() wakes the worker during the retry delay too; the loop then waits out the rest of
        // it.
        if (failing && Clock::now() < retryAt) {
            wake_.wait_until(lock, retryAt);
            continue;
        }
        const std::size_t count = std::min(pending_.size(), settings_.batchSize);
        const std::uint64_t first = frontNumber_;
        // Copied while locked, since pending_ may change once the lock is released for the
        // request.
        const std::string body = Batch(count);
        lock.unlock();
        std::string error;
        const bool sent = Post(body, error);
        lock.lock();
        if (!sent) {
            if (!failing)
                engine::Log::Warning("analytics: the collector cannot take events (" + error + "); " +
                                     std::to_string(pending_.size()) + " wait in the buffer");
            failing = true;
            retryAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(settings_.retrySeconds));
            continue;
        }
        if (failing) engine::Log::Info("analytics: the collector takes events again");
        failing = false;
        // Events of the batch that were dropped meanwhile are already gone.
        std::size_t removed = 0;
        // With first 40 and count 20, if 10 events were dropped during the request, frontNumber_
        // is 50: the loop removes 50 to 59 and only those 10 count as delivered.
        while (!pending_.empty() && frontNumber_ < first + count) {
            pending_.pop_front();
            frontNumber_++;
            removed++;
        }
        delivered_ += removed;
        RewriteFile();
    }
}

bool AnalyticsCollector::Post(const std::string& body, std::string& error) const {
    const auto seconds = static_cast<int>(settings_.timeoutSeconds < 1 ? 1 : settings_.timeoutSeconds);
    NetRequest request;
    // The request holds bare pointers into address_ and body, so both must outlive the call.
    request.origin = address_.origin.c_str();
    request.method = "POST";
    request.path = address_.path.c_str();
    request.body = body.data();
    request.bodyLength = body.size();
    request.contentType = "application/json";
    request.connectSeconds = request.readSeconds = request.writeSeconds = seconds;
    NetAnswer answer;
    NetModule::Game().Request(request, answer);
    if (answer.answered()) {
        // Another status counts as a failure, so Run() keeps the batch and sends it again later.
        if (answer.status() >= 200 && answer.status() < 300) return true;
        error = "it answered " + std::to_string(answer.status());
    } else if (answer.failure() == NetFailure::Unusable) {
        error = "the address cannot be used by this build";
    } else if (answer.failure() == NetFailure::Thrown) {
        error = answer.error();
    } else {
        error = "request failed: " + answer.error();
    }
    return false;
}

}  // namespace platform
