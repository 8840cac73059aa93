/*
 * Runs the manager's start routine against a file, a refused connection or a server that holds its
 * reply, and checks when its two passes hand remote values to the listeners. The fetch proceeds in
 * real time, while the passes happen only in stepped frames, so tests step once to start the
 * fetch, wait for it, then step again. A gameplay listener registered in SetUp records each
 * delivery. Three calls are expected in a full run: one ahead of the passes and one for each pass.
 */
#include "core/FirebaseManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/FirebaseServices.h"
#include "core/config/RemoteConfigRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/RemoteConfigService.h"
#include "tests/support/HeldServer.h"
#include "tests/support/TempDir.h"

namespace tilefall {
namespace {

using engine::LogLevel;

// Records every call of a Gameplay listener with the frame it came in.
struct GameplayCalls {
    std::vector<int> maxStackRows;
    std::vector<std::int64_t> frames;
    void OnFetch(const Gameplay_Remote& d) {
        maxStackRows.push_back(d.maxStackRows);
        frames.push_back(engine::Time::frameCount());
    }
};

class FirebaseManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Activated remote values are kept in the preferences, so a store shared between tests
        // would carry them over.
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
        // The built-in values are loaded before the listener is added, so its first recorded value
        // is a built-in one.
        registry.LoadBuiltIns();
        registry.gameplay.dataAfterFetch(
            Gameplay_RemoteConfigData::Listener::Make<&GameplayCalls::OnFetch>(&gameplayCalls));
    }
    void TearDown() override {
        registry.gameplay.removeFromFetch(
            Gameplay_RemoteConfigData::Listener::Make<&GameplayCalls::OnFetch>(&gameplayCalls));
    }
    platform::RemoteConfigService& service() { return services.remoteConfig; }

    // Call this before launching a manager, because the start routine reads the service as
    // configured at that time.
    void UseSource(std::string source, bool available = true, bool fixable = false) {
        platform::RemoteConfigSettings s;
        s.source = std::move(source);
        s.available = available;
        s.fixable = fixable;
        s.timeoutSeconds = 2;
        service().Configure(s);
    }
    std::string WriteSource(const std::string& text) {
        const auto file = dir.path() / "remote.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the path is handed out.
        std::ofstream(file) << text;
        return file.string();
    }
    FirebaseManager* Launch(engine::Scene& scene) {
        auto* manager = scene.CreateObject("FirebaseManager")->AddComponent<FirebaseManager>();
        // No frame runs between AddComponent and these assignments, so both pointers are in place
        // before the routine needs them.
        manager->remoteConfigDataHolder = &registry.holder;
        manager->services = &services;
        return manager;
    }
    // Frames until the start routine has run both passes (or `seconds` have passed).
    void RunUntilBothPasses(FirebaseManager& manager, double seconds = 11) {
        // Counts stepped time, not real time. The default of 11 seconds lies beyond the ten-second
        // mark at which the second pass runs even without a fetch result.
        for (double t = 0; t < seconds && manager.passesRun() < 2; t += kFrame) engine.Step(kFrame);
    }

    static constexpr double kFrame = 1.0 / 60.0;
    test::TempDir dir;
    // What the game's world owns for the process: made afresh for each test.
    FirebaseServices services;
    // Managers hold raw pointers to the services and the registry's holder. The engine is declared
    // last, so it and its objects are destroyed first.
    RemoteConfigRegistry registry;
    GameplayCalls gameplayCalls;
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(FirebaseManagerTest, FirstLaunchWithoutNetworkKeepsBuiltInsAndCallsListenersThreeTimes) {
    // Nothing normally listens on this local port, so the connection is refused and the fetch
    // fails without using a network.
    UseSource("http://127.0.0.1:1/config");
    FirebaseManager* manager = Launch(engine.scenes().GetActiveScene());
    // The routine must run one frame to start the fetch; before that there is nothing to wait for.
    engine.Step(kFrame);
    service().WaitForFetch();
    RunUntilBothPasses(*manager);

    EXPECT_EQ(manager->passesRun(), 2);
    EXPECT_FALSE(manager->isFetched);
    EXPECT_TRUE(services.Initialized);
    // One warning per group for the whole run, but one error per group in each pass, hence the 2
    // below.
    EXPECT_EQ(log.Count(LogLevel::Warning, ">>> firebase remote_key: "), registry.holder.list.size());
    for (const RemoteConfigData<>* group : registry.holder.list) {
        EXPECT_EQ(log.Count(LogLevel::Error, "*** firebase data ERROR:" + group->remote_key), 2u)
            << group->name();
        // A group's flag turns true even though no remote value came, while the manager's own flag
        // stays false. The two must not be used for each other.
        EXPECT_TRUE(group->isFetched) << group->name();
    }
    ASSERT_EQ(gameplayCalls.maxStackRows.size(), 3u);
    EXPECT_EQ(gameplayCalls.maxStackRows[2], gameplayCalls.maxStackRows[0]);
    EXPECT_EQ(service().FetchCount(), 1);
}

TEST_F(FirebaseManagerTest, FetchEndingWithinTheFirstWaitGivesBothPassesInOneFrame) {
    UseSource(WriteSource(R"({"gameplay_config": {"maxStackRows": 12}})"));
    FirebaseManager* manager = Launch(engine.scenes().GetActiveScene());
    engine.Step(kFrame);
    service().WaitForFetch();
    // The limit of 0.1 s is about six frames, so the second pass must follow the finished fetch
    // and not the ten-second limit.
    RunUntilBothPasses(*manager, 0.1);

    ASSERT_EQ(manager->passesRun(), 2);
    EXPECT_TRUE(log.Count(LogLevel::Error, "*** firebase data ERROR:gameplay_config") == 0);
    ASSERT_EQ(gameplayCalls.maxStackRows.size(), 3u);
    EXPECT_EQ(gameplayCalls.maxStackRows[1], 12);
    // Equal frame numbers show that no frame was drawn between the two deliveries.
    EXPECT_EQ(gameplayCalls.frames[1], gameplayCalls.frames[2]);
    EXPECT_EQ(registry.gameplay.data().maxStackRows, 12);
}

TEST_F(FirebaseManagerTest, SlowFetchFirstPassUsesEarlierLaunchValuesSecondPassTheNewOnes) {
    // Values activated in an earlier launch.
    engine::Preferences::Current().SetString(platform::RemoteConfigService::ActivatedKey,
                                             R"({"gameplay_config": "{\"maxStackRows\": 10}"})");
    test::HeldServer server(R"({"gameplay_config": {"maxStackRows": 13}})");
    UseSource(server.url());
    FirebaseManager* manager = Launch(engine.scenes().GetActiveScene());
    // About 18 frames, enough for the first wait to end while the server still holds its reply.
    // The first pass then has only the stored 10 to work with.
    for (double t = 0; t < 0.3; t += kFrame) engine.Step(kFrame);

    EXPECT_EQ(manager->passesRun(), 1);
    EXPECT_EQ(registry.gameplay.data().maxStackRows, 10);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "remote while working "));

    // The order matters: waiting before the release would block until the fetch timed out. After
    // the wait, a single frame must be enough for the second pass.
    server.Release();
    service().WaitForFetch();
    engine.Step(kFrame);
    EXPECT_EQ(manager->passesRun(), 2);
    EXPECT_TRUE(manager->isFetched);
    EXPECT_EQ(registry.gameplay.data().maxStackRows, 13);
}

TEST_F(FirebaseManagerTest, FetchStillRunningAfterTenSecondsGetsTheSecondPassAnyway) {
    test::HeldServer server(R"({"gameplay_config": {"maxStackRows": 13}})");
    UseSource(server.url());
    FirebaseManager* manager = Launch(engine.scenes().GetActiveScene());
    // These are stepped seconds, so the loop does not take that long in real time. It stops just
    // short of ten seconds, and the 0.2 s below crosses the mark.
    for (double t = 0; t < 9.9; t += kFrame) engine.Step(kFrame);
    EXPECT_EQ(manager->passesRun(), 1);
    for (double t = 0; t < 0.2; t += kFrame) engine.Step(kFrame);
    EXPECT_EQ(manager->passesRun(), 2);
    EXPECT_FALSE(manager->isFetched);
    EXPECT_EQ(gameplayCalls.maxStackRows.size(), 3u);
}

TEST_F(FirebaseManagerTest, ReloadedSceneMakesNoSecondManagerAndNoSecondFetch) {
    UseSource("");
    // Each load of the scene launches a manager of its own, so the second load really does offer a
    // duplicate.
    engine.scenes().Register("Main", [this](engine::Scene& scene) { Launch(scene); });
    engine.scenes().LoadScene("Main");
    engine.Step(kFrame);
    FirebaseManager* first = services.Instance.get();
    ASSERT_NE(first, nullptr);
    engine.scenes().LoadScene("Main");
    engine.Step(kFrame);
    // A second frame gives the duplicate time to disappear before the managers are counted.
    engine.Step(kFrame);

    EXPECT_EQ(services.Instance.get(), first);
    EXPECT_EQ(service().FetchCount(), 1);
    std::vector<FirebaseManager*> managers;
    // All loaded scenes are searched, because the surviving manager need not belong to the scene
    // that was just reloaded.
    engine.scenes().ForEachLoadedScene([&](engine::Scene& scene) {
        for (engine::GameObject* root : scene.rootObjects()) root->GetComponentsInChildren(managers, true);
    });
    EXPECT_EQ(managers.size(), 1u);
}

TEST_F(FirebaseManagerTest, UnavailableServicesKeepBuiltInsOrRecoverThroughTheFix) {
    struct Case {
        bool fixable;
        bool initialized;
    };
    // The order of the cases matters: the fetch count belongs to the shared service and adds up.
    // The first case leaves it at 0, so the second can expect exactly 1.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.fixable);
        services.Initialized = false;
        log.Clear();
        UseSource("", false, c.fixable);
        engine::Scene& scene = engine.scenes().GetActiveScene();
        FirebaseManager* manager = Launch(scene);
        // 44 frames of 0.25 s, past the ten-second mark, so a missing pass is not merely a late
        // one.
        engine.RunFor(11, 0.25);
        EXPECT_EQ(services.Initialized, c.initialized);
        EXPECT_EQ(
            log.Contains(LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableOther"),
            !c.initialized);
        EXPECT_EQ(manager->passesRun(), c.initialized ? 2 : 0);
        EXPECT_EQ(service().FetchCount(), c.initialized ? 1 : 0);
        // The manager is removed and a frame is run, so the next case does not meet the one from
        // this case.
        engine::GameObject::Destroy(&manager->gameObject());
        engine.Step(kFrame);
    }
}

TEST_F(FirebaseManagerTest, PushMessagesReachTheMessageMenuHolder) {
    // The message without data comes second, so it would overwrite the reward of the first if
    // empty messages were not passed over.
    UseSource(WriteSource(R"({"messages": [
        {"id": "gift", "from": "team", "data": {"title": "Gift", "coin": "50"}},
        {"id": "blank", "from": "team", "data": {}}]})"));
    FirebaseManager* manager = Launch(engine.scenes().GetActiveScene());
    engine.Step(kFrame);
    service().WaitForFetch();
    engine.Step(kFrame);

    EXPECT_EQ(log.Count(LogLevel::Info, "Received a new message from: team"), 2u);
    // The logged counts are data entries, not messages: "gift" has a title and a coin entry,
    // "blank" has none.
    EXPECT_TRUE(log.Contains(LogLevel::Info, ">>> push message is full. count: 2"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "push message is empty. count: 0"));
    const auto& reward = services.pushRewardHolder.pushReward;
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->at("coin"), "50");  // the empty one left it alone
    EXPECT_TRUE(manager->recievedMessage.empty());
}

}  // namespace
}  // namespace tilefall
