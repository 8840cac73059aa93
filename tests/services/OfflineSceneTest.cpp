// A server that never answers, or none at all, leaves the game playable: the frames go on, a
// level is played to its end, and the failures are logged.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/Log.h"
#include "tests/services/CloudFixture.h"

namespace tilefall::test {
namespace {

class OfflineSceneTest : public CloudFixture {
  protected:
    void PlayALevel() {
        ASSERT_TRUE(WaitForMenu(MenuEnum::main));
        Run(0.6);
        Tap(Find("StartButton"));
        ASSERT_TRUE(CompleteLevel());
    }
    engine::LogCapture log;
};

TEST_F(OfflineSceneTest, AServerThatNeverAnswersHoldsNoFrame) {
    std::atomic<bool> release{false};
    httplib::Server server;
    server.Post(R"(/.*)", [&](const httplib::Request&, httplib::Response& res) {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        res.status = 503;
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    platform::BackendSettings settings = Settings("http://127.0.0.1:" + std::to_string(port));
    settings.timeoutSeconds = 30;
    settings.attempts = 1;
    std::string error;
    ASSERT_TRUE(PrepareSession(session, "English", error)) << error;
    session.UseBackend(settings);
    session.Launch(engine);
    PlayALevel();
    // The login is still held by the server while the level was played.
    EXPECT_GT(world().backend->Outstanding(), 0);
    release = true;
    ASSERT_TRUE(RunUntil([&] { return world().backend->Outstanding() == 0; }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayFab login failed"));
    server.stop();
    thread.join();
}

TEST_F(OfflineSceneTest, WithoutAServerTheGamePlaysAndLogsTheFailure) {
    int port = 0;
    {
        httplib::Server probe;
        port = probe.bind_to_any_port("127.0.0.1");
    }  // closed again: nothing listens there
    LaunchWith("http://127.0.0.1:" + std::to_string(port));
    PlayALevel();
    ASSERT_TRUE(RunUntil([&] { return world().backend->Outstanding() == 0; }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "backend: POST /v1/login failed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayFab login failed"));
}

}  // namespace
}  // namespace tilefall::test
