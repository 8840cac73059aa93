// The backend client against small local servers: which addresses it takes, how it retries, what
// it logs, and that its calls finish on the thread that asks for them.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Log.h"
#include "platform/BackendClient.h"
#include "platform/DeviceId.h"
#include "tests/support/TempDir.h"

namespace platform {
namespace {

// Runs an HTTP server on a thread of its own for as long as the object lives. The handler is
// called on the server's threads, not the test's, so what it shares with a test has to be atomic
// and has to be declared before the server.
struct LocalServer {
    explicit LocalServer(std::function<void(const httplib::Request&, httplib::Response&)> handler) {
        // The pattern matches any path, and GET and POST share the handler, so a test tells calls
        // apart by req.path.
        server.Post(R"(/.*)", handler);
        server.Get(R"(/.*)", handler);
        // Binding happens before the thread starts, so the port is known once the constructor
        // returns. The system picks a free one, which keeps tests running side by side from
        // clashing.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        // stop makes listen_after_bind return, and only then can join finish. Without the join,
        // destroying a thread that is still joinable would end the whole program.
        server.stop();
        thread.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port); }
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// Short limits keep the tests quick, but some rest on these numbers: three attempts let the third
// call succeed after two failures, and the one-second timeout has to stay below the 1.5 seconds of
// the slow server.
BackendSettings Quick(const std::string& address) {
    BackendSettings s;
    s.address = address;
    s.timeoutSeconds = 1;
    s.attempts = 3;
    s.backoffSeconds = 0.01;
    s.quitGraceSeconds = 0.5;
    return s;
}

// Dispatches until a reply came (the worker answers in real time).
BackendReply Await(BackendClient& client, BackendClient::Call call) {
    std::optional<BackendReply> got;
    // The callback runs inside DispatchFinished on this same thread, so got needs no lock.
    client.Send(std::move(call), [&](const BackendReply& r) { got = r; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!got && std::chrono::steady_clock::now() < deadline) {
        client.DispatchFinished();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // After ten seconds without a reply the caller gets a default-made one, so a lost call shows
    // up as a failed check and not as a hang.
    return got.value_or(BackendReply{});
}

TEST(BackendSettingsTest, TakesHttpsAndLocalHttpOnly) {
    struct Case {
        const char* address;
        bool allowed;
    };
    // Plain http passes only for the local machine. The row 127.0.0.1.evil.test starts like a
    // local address, so the host has to be compared whole and not by its beginning. User names,
    // other schemes, an empty host and a missing scheme are refused as well.
    for (Case c : {Case{"https://api.tilefall.test", true}, Case{"https://api.tilefall.test:8443/game", true},
                   Case{"http://127.0.0.1:8080", true}, Case{"http://localhost:9000/", true},
                   Case{"http://api.tilefall.test", false}, Case{"http://127.0.0.1.evil.test", false},
                   Case{"ftp://127.0.0.1", false}, Case{"https://user@host.test", false},
                   Case{"https://", false}, Case{"127.0.0.1:8080", false}}) {
        // Made anew for each row, so a failure prints the reason given for that address only.
        std::string why;
        EXPECT_EQ(BackendSettings::AddressAllowed(c.address, why), c.allowed) << c.address << ": " << why;
    }
}

TEST(BackendClientTest, WithoutAnAddressItIsOffWithOneLineAndFailsAtOnce) {
    // The capture has to exist before the client, whose constructor writes the line that is
    // counted below.
    engine::LogCapture log;
    BackendClient client(BackendSettings{});
    EXPECT_FALSE(client.enabled());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "no TILEFALL_BACKEND set"), 1u);
    const BackendReply reply = Await(client, {});
    EXPECT_FALSE(reply.answered());

    // A refused address does not throw: the client is built, stays off, and logs an error where a
    // missing address is just information.
    BackendClient refused(Quick("http://api.tilefall.test"));
    EXPECT_FALSE(refused.enabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refusing the address"));
}

// A 503 may pass, so the call is sent again; a 409 is the server's decision, so the call ends at
// once. The path picks which of the two the server plays.
TEST(BackendClientTest, RetriesServerTroubleWithBackoffButNotRefusals) {
    std::atomic<int> calls{0};
    LocalServer server([&](const httplib::Request& req, httplib::Response& res) {
        // The increment and the read are one atomic step, so each request gets a number of its
        // own.
        const int n = ++calls;
        if (req.path == "/v1/refused") {
            res.status = 409;
            res.set_content(R"({"error":"AlreadyRedeemed","message":"a code was redeemed before"})",
                            "application/json");
        } else if (n < 3) {
            res.status = 503;
            res.set_content(R"({"error":"Internal","message":"busy"})", "application/json");
        } else {
            res.set_content(R"({"ok":true})", "application/json");
        }
    });
    engine::LogCapture log;
    BackendClient client(Quick(server.address()));
    BackendClient::Call call;
    call.path = "/v1/busy";
    call.ticket = "secret-ticket-value";
    const BackendReply ok = Await(client, call);
    EXPECT_TRUE(ok.ok());
    EXPECT_EQ(calls.load(), 3);
    // Requests 1 and 2 get 503 and log a warning each; request 3 succeeds and logs none, so three
    // calls make two warnings.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "backend: POST /v1/busy failed (attempt"), 2u);

    // Back to zero, so that the refusal is counted on its own.
    calls = 0;
    call.path = "/v1/refused";
    const BackendReply refused = Await(client, call);
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(refused.error, "AlreadyRedeemed");
    EXPECT_EQ(calls.load(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "a code was redeemed before"));
    // The ticket went out with both calls and may not show up in any line, including the warnings
    // about failures.
    for (const engine::LogLine& line : log.Lines())
        EXPECT_EQ(line.text.find("secret-ticket"), std::string::npos);
}

// After a timeout the client cannot know whether the server acted on the request. Sending a
// redemption again could redeem twice, so a call marked as not repeatable ends with no answer
// although the settings allow three attempts.
TEST(BackendClientTest, ARedemptionThatMayHaveArrivedIsNotSentAgain) {
    std::atomic<int> calls{0};
    LocalServer server([&](const httplib::Request&, httplib::Response& res) {
        ++calls;
        // The request has been counted by now, and the reply comes half a second after the
        // client's one-second timeout.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // past the client's timeout
        res.set_content(R"({"reward":1})", "application/json");
    });
    BackendClient client(Quick(server.address()));
    BackendClient::Call call;
    call.path = "/v1/function/RedeemReferral";
    call.repeatable = false;
    const BackendReply reply = Await(client, call);
    EXPECT_FALSE(reply.answered());
    EXPECT_EQ(calls.load(), 1);
}

TEST(BackendClientTest, CallsFinishOnlyWhenTheAskingThreadDispatches) {
    // Declared before the server, because the handler reads it by reference until the server has
    // stopped.
    std::atomic<bool> release{false};
    LocalServer server([&](const httplib::Request&, httplib::Response& res) {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        res.set_content(R"({"ok":true})", "application/json");
    });
    // Built after the server and so destroyed before it: the client winds down while its peer
    // still listens.
    BackendClient client(Quick(server.address()));
    bool done = false;
    const auto asker = std::this_thread::get_id();
    std::thread::id ranOn;
    BackendClient::Call health;
    health.path = "/health";
    client.Send(health, [&](const BackendReply&) {
        done = true;
        ranOn = std::this_thread::get_id();
    });
    // Held by the server: the call is under way, nothing blocks.
    EXPECT_EQ(client.DispatchFinished(), 0);
    // The call counts as outstanding from Send until its callback has been dispatched.
    EXPECT_EQ(client.Outstanding(), 1);
    // The checks above are EXPECT for a reason: an ASSERT that left the test before this line
    // would leave the handler waiting, and the server could not shut down.
    release = true;
    while (client.Outstanding() > 0 && !done) {
        client.DispatchFinished();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(done);
    // The worker only fetches the reply. The callback ran on the thread that called
    // DispatchFinished, so game code in callbacks needs no locks against its own thread.
    EXPECT_EQ(ranOn, asker);
}

// The id has three sources, checked in turn: the environment variable wins, then a valid id kept
// in the folder, and otherwise a new one is made and kept.
TEST(DeviceIdTest, MadeOnceAndKeptInTheDataFolder) {
    tilefall::test::TempDir dir;
    const std::string first = DeviceId::ForFolder(dir.path());
    EXPECT_TRUE(DeviceId::Valid(first));
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(DeviceId::ForFolder(dir.path()), first);
    EXPECT_NE(DeviceId::Make(), first);
    // The file still holds the first id, so this shows that the variable goes before it. The given
    // value need not have the 32 characters of a made one.
    setenv("TILEFALL_DEVICE_ID", "given-device-id", 1);
    EXPECT_EQ(DeviceId::ForFolder(dir.path()), "given-device-id");
    // Left set, the variable would answer the calls below and hide what happens with the damaged
    // file.
    unsetenv("TILEFALL_DEVICE_ID");
    // Opening the stream this way replaces the stored id with text that is not valid, because of
    // the space and the exclamation mark.
    std::ofstream(dir.path() / DeviceId::kFileName) << "bad id!\n";
    const std::string remade = DeviceId::ForFolder(dir.path());
    EXPECT_TRUE(DeviceId::Valid(remade));
    EXPECT_NE(remade, first);
}

}  // namespace
}  // namespace platform
