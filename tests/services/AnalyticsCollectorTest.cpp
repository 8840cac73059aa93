/*
 * Runs the event collector against a real HTTP server on a local port and checks what is buffered,
 * delivered, dropped or never recorded. Events logged through the analytics sinks go to the
 * collector's buffer on disk and from there in batches to the server, whose handler keeps them
 * under a mutex for the test to read. Sending runs beside the test, so checks on delivery poll
 * with a time limit, while checks on the buffer and its file are made directly. Events refused by
 * a server that is down stay in the buffer, and a new start on the same folder picks them up.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsCollector.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

using platform::AnalyticsCollector;

// An in-test collector on 127.0.0.1: answers 503 while down, 200 once up, and keeps the events
// of every batch it took.
class Collector {
  public:
    // The port is bound before the thread starts, so url() is valid as soon as the constructor
    // returns. Waiting for is_running() also keeps the destructor from calling stop() before the
    // server listens, which could leave join() waiting forever.
    Collector() {
        server_.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
            // Counted ahead of the up_ check, so refused requests count as well.
            requests_++;
            if (!up_) {
                response.status = 503;
                return;
            }
            const nlohmann::json batch = nlohmann::json::parse(request.body);
            // The handler runs on the server's threads while the test may call events(), so the
            // list is touched only under the lock.
            std::lock_guard lock(mutex_);
            for (const auto& e : batch["events"]) events_.push_back(e);
            response.status = 204;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Collector() {
        // stop() makes listen_after_bind() return, which is what join() waits for. Both must be
        // over before the members used by the handler are destroyed.
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }
    void SetUp(bool up) { up_ = up; }
    int requests() const { return requests_; }
    std::vector<nlohmann::json> events() {
        // The copy is made under the lock, so the caller can index it while more batches arrive.
        std::lock_guard lock(mutex_);
        return events_;
    }

  private:
    httplib::Server server_;
    // Starts down. It is atomic because the test flips it while the server's threads read it.
    std::atomic<bool> up_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::vector<nlohmann::json> events_;
    int port_ = 0;
    std::thread thread_;
};

// Polls `done` (a real server thread is at work) for at most five seconds.
template <class F>
bool Within(F done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tried before the time limit is looked at, so one that already holds
    // succeeds without a sleep.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Counts non-empty lines. A file that does not exist cannot be read and gives 0, so a count of 0
// does not prove that the file is there.
std::size_t LinesIn(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::size_t n = 0;
    for (std::string line; std::getline(in, line);) n += !line.empty();
    return n;
}

// Retries after 20 ms, so a collector that comes up is reached well within the five seconds of
// Within().
AnalyticsCollector::Settings Fast(const std::string& url) {
    AnalyticsCollector::Settings s;
    s.url = url;
    s.retrySeconds = 0.02;
    s.timeoutSeconds = 1;
    return s;
}

// Plain http passes for the two local hosts alone. The host has to match as a whole:
// 127.0.0.1.example.com merely begins like a local address and is refused, as are a user name in
// front of the host and an https address with no host.
TEST(AnalyticsCollectorTest, OnlyHttpsOrLocalHttpAddressesAreTaken) {
    const struct {
        const char* url;
        bool taken;
    } rows[] = {{"https://collect.example.com/v1/events", true},
                {"https://collect.example.com:8443", true},
                {"http://127.0.0.1:9000/events", true},
                {"http://localhost/events", true},
                {"http://collect.example.com/events", false},
                {"http://127.0.0.1.example.com/events", false},
                {"ftp://collect.example.com/events", false},
                {"https://user@collect.example.com/", false},
                {"https://", false},
                {"", false}};
    for (const auto& row : rows) {
        AnalyticsCollector::Address address;
        std::string error;
        EXPECT_EQ(AnalyticsCollector::ParseAddress(row.url, address, error), row.taken) << row.url;
    }
}

TEST(AnalyticsCollectorTest, BatchesWaitOnDiskWhileTheCollectorIsDownAndArriveOnceItIsUp) {
    TempDir dir;
    Collector collector;
    engine::LogCapture log;
    {
        // The inner scope ends this Analytics, and with it its collector, before a second one
        // opens the same folder, as a restart of the game would.
        platform::Analytics analytics;
        analytics.Open(dir.path());
        ASSERT_TRUE(analytics.OpenCollector(Fast(collector.url()), dir.path()));
        analytics.main.LogEvent("Scene_MainMenu");
        analytics.second.NewDesignEvent("Scene_MainMenu");
        // This call reaches both sinks, so together with the two single calls above it makes four
        // events.
        analytics.LogDesignEvent("Play:NextLevelBtn", "NextLevelBtn");
        ASSERT_TRUE(Within(
            [&] { return log.Contains(engine::LogLevel::Warning, "the collector cannot take events"); }));
        EXPECT_EQ(analytics.collector.Buffered(), 4u);
        EXPECT_EQ(LinesIn(dir.path() / platform::Analytics::kCollectorBufferFile), 4u);
        // The game quits while the collector is down: the buffer stays.
    }
    EXPECT_TRUE(collector.events().empty());
    collector.SetUp(true);
    platform::Analytics analytics;
    analytics.Open(dir.path());
    ASSERT_TRUE(analytics.OpenCollector(Fast(collector.url()), dir.path()));
    // The second instance has logged nothing yet, so these four can only have come from the buffer
    // file of the first.
    ASSERT_TRUE(Within([&] { return analytics.collector.Delivered() == 4u; }));
    const auto events = collector.events();
    ASSERT_EQ(events.size(), 4u);
    // The order of logging survives the restart: main's event comes first, then second's, then the
    // pair from LogDesignEvent.
    EXPECT_EQ(events[0]["sink"], "main");
    EXPECT_EQ(events[0]["event"]["name"], "Scene_MainMenu");
    EXPECT_EQ(events[1]["sink"], "second");
    EXPECT_EQ(events[3]["event"]["name"], "NextLevelBtn");
    EXPECT_EQ(analytics.collector.Buffered(), 0u);
    EXPECT_EQ(LinesIn(dir.path() / platform::Analytics::kCollectorBufferFile), 0u);
    // A later event goes straight through.
    analytics.main.LogEvent("Scene_GamePlay");
    ASSERT_TRUE(Within([&] { return analytics.collector.Delivered() == 5u; }));
}

TEST(AnalyticsCollectorTest, AFullBufferDropsTheOldestEventsWithALine) {
    TempDir dir;
    Collector collector;
    engine::LogCapture log;
    AnalyticsCollector sink;
    auto settings = Fast(collector.url());
    // Twelve events against room for ten drop two, n=0 and n=1. The server stays down for the
    // whole test, so nothing leaves the buffer by delivery.
    settings.maxBufferedEvents = 10;
    settings.retrySeconds = 60;
    ASSERT_TRUE(sink.Start(settings, dir.path() / "outbox.jsonl"));
    for (int i = 0; i < 12; ++i) sink.Add("main", "{\"n\":" + std::to_string(i) + "}");
    EXPECT_EQ(sink.Dropped(), 2u);
    EXPECT_EQ(sink.Buffered(), 10u);
    // The eleventh Add is the first to overflow and pushes out one event, hence "the oldest 1"
    // although two are dropped in the end.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "the collector's buffer is full (10 events); the oldest 1 are dropped"));
    sink.Stop();
    std::ifstream in(dir.path() / "outbox.jsonl");
    std::string first;
    std::getline(in, first);
    // The file was trimmed along with the memory: its first line is n=2, the oldest event kept.
    EXPECT_EQ(nlohmann::json::parse(first)["event"]["n"], 2);
}

TEST(AnalyticsCollectorTest, AnAddressThatIsNotTakenLeavesTheSinkOff) {
    TempDir dir;
    engine::LogCapture log;
    platform::Analytics analytics;
    analytics.Open(dir.path());
    EXPECT_FALSE(analytics.OpenCollector(Fast("http://collect.example.com/events"), dir.path()));
    EXPECT_FALSE(analytics.collector.IsOn());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "https only"));
    // Logging must still work with the collector off, and must not create its buffer file.
    analytics.main.LogEvent("Scene_MainMenu");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / platform::Analytics::kCollectorBufferFile));
}

// Each kind of call is made while analytics is off, then one event after it is back on. That event
// arriving as the first shows that the earlier calls were discarded, not held back for later.
TEST(AnalyticsCollectorTest, SwitchedOffNoEventReachesAnySink) {
    TempDir dir;
    Collector collector;
    collector.SetUp(true);
    platform::Analytics analytics;
    analytics.Open(dir.path());
    ASSERT_TRUE(analytics.OpenCollector(Fast(collector.url()), dir.path()));
    analytics.SetEnabled(false);
    analytics.main.LogEvent("Scene_MainMenu");
    analytics.main.LogAppOpen();
    analytics.main.SetUserProperty("appTag", "android_g");
    analytics.second.NewDesignEvent("Scene_MainMenu");
    analytics.second.NewResourceEvent(platform::SecondAnalytics::ResourceFlow::Source, "Coin", 5, "Gold",
                                      "Golds");
    analytics.LogDesignEvent("Play:NextLevelBtn", "NextLevelBtn");
    EXPECT_EQ(analytics.collector.Buffered(), 0u);
    EXPECT_EQ(LinesIn(dir.path() / "analytics_main.jsonl"), 0u);
    EXPECT_EQ(LinesIn(dir.path() / "analytics_second.jsonl"), 0u);
    analytics.SetEnabled(true);
    analytics.main.LogEvent("Scene_GamePlay");
    ASSERT_TRUE(Within([&] { return analytics.collector.Delivered() == 1u; }));
    EXPECT_EQ(collector.events().at(0)["event"]["name"], "Scene_GamePlay");
    EXPECT_EQ(LinesIn(dir.path() / "analytics_main.jsonl"), 1u);
}

}  // namespace
}  // namespace tilefall::test
