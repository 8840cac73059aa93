#pragma once
// The optional third analytics sink: every event of the two sinks is also kept in a buffer file in
// the data folder and posted in batches, as JSON, to an HTTP collector. A worker thread does the
// posting, so the frame never waits for the network; a batch leaves the buffer only once the
// collector has answered 2xx, so nothing is lost offline or when the game is killed. The buffer
// is bounded: when it is full the oldest events are dropped, with a line saying how many.
// Only https addresses are taken, and plain http to this machine (127.0.0.1, localhost).
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

class AnalyticsCollector {
  public:
    struct Settings {
        // Empty: the sink is off.
        std::string url;
        std::size_t maxBufferedEvents = 20000;
        std::size_t batchSize = 200;
        // Wait after a failed post before the next try.
        double retrySeconds = 10;
        double timeoutSeconds = 3;

        // TILEFALL_ANALYTICS_URL.
        static Settings FromEnvironment();
    };

    // The parts of an accepted collector address.
    struct Address {
        std::string origin;  // scheme://host[:port]
        std::string path;
    };

    AnalyticsCollector() = default;
    ~AnalyticsCollector();
    AnalyticsCollector(const AnalyticsCollector&) = delete;
    AnalyticsCollector& operator=(const AnalyticsCollector&) = delete;

    // Reads what `bufferFile` still holds and starts the worker. False, with a line, when the
    // address is not one the sink posts to (the sink then stays off).
    bool Start(const Settings& settings, const std::filesystem::path& bufferFile);
    // Stops the worker (a post under way ends within its timeout); the buffer stays on disk.
    void Stop();
    bool IsOn() const { return worker_.joinable(); }

    // Keeps one event (a serialised JSON object) of the named sink for the collector.
    void Add(std::string_view sink, std::string_view eventJson);
    // While paused nothing is posted; what is buffered waits.
    void SetPaused(bool paused);

    std::size_t Buffered() const;
    std::size_t Delivered() const;
    std::size_t Dropped() const;

    // https://host[:port][/path], or http:// to 127.0.0.1 or localhost. False with `error` set.
    static bool ParseAddress(const std::string& url, Address& out, std::string& error);

  private:
    void Run();
    bool Post(const std::string& body, std::string& error) const;
    void DropOldest();
    void RewriteFile();
    std::string Batch(std::size_t count) const;

    Settings settings_;
    Address address_;
    std::filesystem::path file_;
    std::FILE* append_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> pending_;
    // Number of the event at the front of `pending_`, counted since the buffer was read.
    std::uint64_t frontNumber_ = 0;
    std::size_t delivered_ = 0;
    std::size_t dropped_ = 0;
    bool stopping_ = false;
    bool paused_ = false;
    std::thread worker_;
};

}  // namespace platform
