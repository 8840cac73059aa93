#include "platform/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <httplib.h>
#include <chrono>

#include <fstream>
#include <thread>

#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "platform/MessagingClient.h"
#include "platform/RemoteConfigSource.h"
#include "tests/support/HeldServer.h"
#include "tests/support/TempDir.h"

namespace platform {
namespace {

class RemoteConfigServiceTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>()); }
    RemoteConfigService& service() { return service_; }

    std::string WriteSource(const std::string& text) {
        const auto file = dir.path() / "remote.json";
        std::ofstream(file) << text;
        return file.string();
    }
    // Fetches and waits for the worker, as the game's frames would.
    bool FetchNow() {
        auto op = service().FetchAsync(0);
        op->Wait();
        return op->IsCompleted() && !op->IsFaulted();
    }

    tilefall::test::TempDir dir;
    MessagingClient messaging;
    RemoteConfigService service_{messaging};
};

TEST_F(RemoteConfigServiceTest, ValuesComeFromActivationThenDefaultsThenEmpty) {
    service().Configure({WriteSource(R"({"a": "{\"x\": 1}", "b": {"y": [1, 2]}, "c": "plain"})")});
    service().SetDefaults({{"a", "default-a"}, {"d", "default-d"}});
    ASSERT_TRUE(FetchNow());
    EXPECT_EQ(service().GetString("a"), "default-a");  // fetched, not yet activated
    EXPECT_TRUE(service().Activate());
    EXPECT_FALSE(service().Activate());  // nothing new
    EXPECT_EQ(service().GetString("a"), R"({"x": 1})");
    EXPECT_EQ(service().GetString("b"), R"({"y":[1,2]})");
    EXPECT_EQ(service().GetString("c"), "plain");
    EXPECT_EQ(service().GetString("d"), "default-d");
    EXPECT_EQ(service().GetString("missing"), "");
}

TEST_F(RemoteConfigServiceTest, ActivatedValuesServeTheNextLaunchBeforeAnyFetch) {
    service().Configure({WriteSource(R"({"k": "{\"v\": 2}"})")});
    ASSERT_TRUE(FetchNow());
    service().Activate();
    service().Configure({});  // next launch, no source
    EXPECT_EQ(service().GetString("k"), R"({"v": 2})");
    EXPECT_FALSE(FetchNow());
    EXPECT_FALSE(service().Activate());
    EXPECT_EQ(service().GetString("k"), R"({"v": 2})");
}

TEST_F(RemoteConfigServiceTest, BadSourcesFailTheFetchAndKeepActivatedValues) {
    service().Configure({WriteSource(R"({"k": "old"})")});
    ASSERT_TRUE(FetchNow());
    service().Activate();
    struct Case {
        const char* name;
        std::string source;
    };
    const Case cases[] = {
        {"missing file", (dir.path() / "nope.json").string()},
        {"garbage", WriteSource("\x01\x02 not json")},
        {"not an object", WriteSource("[1, 2]")},
        {"messages not a list", WriteSource(R"({"messages": 3})")},
        {"nested deeper than any document",
         WriteSource("{\"k\": " + std::string(100000, '[') + std::string(100000, ']') + "}")},
        {"unreachable server", "http://127.0.0.1:1/config.json"},
        {"address with credentials", "http://user:secret@127.0.0.1:1/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        service().Configure({c.source, true, false, 2});
        EXPECT_FALSE(FetchNow());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "remote configuration fetch failed"));
        EXPECT_FALSE(log.Contains("secret"));
        EXPECT_FALSE(service().Activate());
        EXPECT_EQ(service().GetString("k"), "old");
    }
}

TEST_F(RemoteConfigServiceTest, DependencyCheckFollowsTheSetting) {
    RemoteConfigSettings off;
    off.available = false;
    service().Configure(off);
    EXPECT_EQ(service().CheckDependencies(), DependencyStatus::UnavailableOther);
    service().FixDependenciesAsync()->Wait();
    EXPECT_EQ(service().CheckDependencies(), DependencyStatus::UnavailableOther);
    EXPECT_FALSE(FetchNow());

    off.fixable = true;
    service().Configure(off);
    service().FixDependenciesAsync()->Wait();
    EXPECT_EQ(service().CheckDependencies(), DependencyStatus::Available);
    EXPECT_THROW(service().SetDefaults({{"", "x"}}), std::invalid_argument);
}

TEST_F(RemoteConfigServiceTest, HttpSourceIsFetched) {
    httplib::Server server;
    server.Get("/config.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"k": {"v": 3}})", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { server.listen_after_bind(); });
    // The socket listens once bound: a connection waits in the backlog until the loop accepts it.
    service().Configure({"http://127.0.0.1:" + std::to_string(port) + "/config.json"});
    EXPECT_TRUE(FetchNow());
    server.stop();
    listener.join();
    EXPECT_TRUE(service().Activate());
    EXPECT_EQ(service().GetString("k"), R"({"v":3})");
}

// A source that never ends is read no further than the size cap (a device file), and a server
// trickling its answer is given up at the fetch's deadline rather than held by each read.
TEST_F(RemoteConfigServiceTest, EndlessSourcesStopAtTheCapAndTheDeadline) {
    RemoteConfigDocument document;
    std::string error;
    EXPECT_FALSE(RemoteConfigSource::Load("/dev/zero", 1, document, error));
    EXPECT_EQ(error, "the configured file is too large");

    httplib::Server server;
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/json", [](std::size_t offset, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the slow server, not the test
            sink.write(offset == 0 ? "[" : " ", 1);
            return offset < 100;
        });
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { server.listen_after_bind(); });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(
        RemoteConfigSource::Load("http://127.0.0.1:" + std::to_string(port) + "/slow", 1, document, error));
    const auto took = std::chrono::steady_clock::now() - start;
    server.stop();
    listener.join();
    EXPECT_EQ(error, "the server did not answer in time (1 s)");
    EXPECT_LT(took, std::chrono::seconds(5)) << "20 s of trickle with a 1 s read timeout";
}

TEST_F(RemoteConfigServiceTest, AFetchWaitingOnTheNetworkHoldsUpNeitherANewStartNorTheEnd) {
    tilefall::test::HeldServer server(R"({"k": "late", "messages": [{"id": "m", "data": {"a": "b"}}]})");
    const RemoteConfigSettings held{server.url(), true, false, 2};
    std::shared_ptr<AsyncOperation> ended, dropped;
    {
        RemoteConfigService quitting(messaging);
        quitting.Configure(held);
        ended = quitting.FetchAsync(0);
        server.WaitForRequests(1);
    }
    EXPECT_FALSE(ended->IsCompleted());  // the service went without waiting for the answer

    service().Configure(held);
    dropped = service().FetchAsync(0);
    server.WaitForRequests(2);
    engine::LogCapture log;
    service().Configure({});
    EXPECT_FALSE(dropped->IsCompleted());
    server.Release();
    ended->Wait();
    dropped->Wait();
    EXPECT_FALSE(service().Activate());  // what a dropped fetch brings is not kept
    EXPECT_EQ(service().GetString("k"), "");
    EXPECT_TRUE(messaging.Inbox()->TakeAll().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0u);
}

TEST_F(RemoteConfigServiceTest, PushMessagesAreDeliveredOnceOnTheMainThread) {
    std::vector<PushMessage> received;
    std::vector<std::string> tokens;
    messaging.SetTokenRegistrationOnInitEnabled(true);
    messaging.SubscribeTokenReceived([&](const std::string& t) { tokens.push_back(t); });
    messaging.SubscribeMessageReceived([&](const PushMessage& m) { received.push_back(m); });
    const std::string source = WriteSource(R"({"messages": [
        {"id": "m1", "from": "team", "data": {"title": "Hi", "coin": 50}},
        {"from": "team", "data": {}}]})");
    for (int launch = 0; launch < 2; launch++) {
        service().Configure({source});
        ASSERT_TRUE(FetchNow());
        if (launch == 0) {
            EXPECT_TRUE(received.empty());  // nothing before the main thread dispatches
        }
        messaging.DispatchPending();
    }
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].from, "team");
    EXPECT_EQ(received[0].data.at("title"), "Hi");
    EXPECT_EQ(received[0].data.at("coin"), "50");
    EXPECT_TRUE(received[1].data.empty());
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].size(), 32u);
}

}  // namespace
}  // namespace platform
