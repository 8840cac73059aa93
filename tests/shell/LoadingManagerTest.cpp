/*
 * Drives the loading screen on a simulated clock, from its first frame to the switch to the main
 * scene. The registered "Loading" builder wires a LoadingManager to a progress bar and a
 * background callback, and leaves pointers to them in the fixture. Each test sets its options
 * first, then loads the scene and advances the engine, because the builder and the screen read
 * those options as they come up.
 */
#include <gtest/gtest.h>

#include "core/config/Background_RemoteConfigData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "shell/LoadingManager.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {
namespace {

class LoadingManagerTest : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order, so the engine and its scene go before the group that
    // the loading screen may still be listening to, and the slots go last.
    ServiceSlots slots;  // first: every service slot at its default before and after
    LoadingManagerTest() {
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
        engine.scenes().Register("Loading", [this](engine::Scene& s) {
            engine::GameObject* screen = s.CreateObject("LoadingScreen");
            loading = screen->AddComponent<LoadingManager>();
            bar = s.CreateObject("Bar", screen)->AddComponent<engine::Image>();
            loading->progressBar = bar;
            if (subscribe) loading->backgroundRemote_data = &group;
            // Stands in for a list with one background: index 0 adds a child and returns true,
            // another index returns false and leaves the counter alone.
            loading->backgroundList_object = [this](int index, engine::GameObject& parent) {
                if (index != 0) return false;
                parent.scene().CreateObject("Background" + std::to_string(++backgrounds), &parent);
                return true;
            };
        });
        engine.scenes().Register("MainScene", [](engine::Scene& s) { s.CreateObject("MainRoot"); });
    }
    std::string Active() { return engine.scenes().GetActiveScene().name(); }

    // The Background group, heard by the loading screen when `subscribe` is set.
    Background_RemoteConfigData group{"Background", "background_config"};
    bool subscribe = false;
    engine::Engine engine;
    LoadingManager* loading = nullptr;
    engine::Image* bar = nullptr;
    int backgrounds = 0;
};

TEST_F(LoadingManagerTest, BarFillsTo065OverTwoSecondsThenTheMainSceneReplacesTheLoadingScene) {
    engine.scenes().LoadScene("Loading");
    engine.RunFor(1.0);
    // The fill is linear: 0.65 * 1.0 / 2.0 = 0.325. The tolerance allows for whole frames.
    EXPECT_NEAR(bar->fillAmount(), 0.325f, 0.02f);
    EXPECT_NE(loading->asyncLoad, nullptr) << "the main scene loads from 0.5 s on";
    EXPECT_TRUE(loading->isReady);
    engine.RunFor(0.95);
    EXPECT_EQ(Active(), "Loading") << "not before 2 s";
    EXPECT_LT(bar->fillAmount(), 0.65f);
    engine.RunFor(0.1);
    // Just past 2 s the bar jumps from 0.65 to full while the loading scene is still active, so
    // the bar is read here, before the switch.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.f);
    engine.RunFor(0.05);
    EXPECT_EQ(Active(), "MainScene");
    EXPECT_EQ(backgrounds, 1);
}

TEST_F(LoadingManagerTest, EachUpdateOfTheBackgroundGroupAddsTheBackgroundAgainUntilTheScreenCloses) {
    // Must be set before LoadScene, since the scene builder reads it to decide whether to hand
    // over the group.
    subscribe = true;
    engine.scenes().LoadScene("Loading");
    engine.Step(1.0 / 60);
    EXPECT_EQ(backgrounds, 1) << "the handler runs at once";
    EXPECT_EQ(group.ListenerCount(), 1u);
    group.UpdateFromText("{\"listVersion\": 2}");
    EXPECT_EQ(backgrounds, 2) << "one more instance above the first";
    EXPECT_EQ(loading->gameObject().children().size(), 3u) << "the bar and two backgrounds";
    engine.RunFor(2.2);
    ASSERT_EQ(Active(), "MainScene");
    EXPECT_EQ(group.ListenerCount(), 0u) << "the closed screen no longer hears the group";
    group.UpdateFromText("{}");
    EXPECT_EQ(backgrounds, 2);
}

TEST_F(LoadingManagerTest, ABackgroundIndexOutsideTheListShowsNoneAndLoadingGoesOn) {
    // The callback refuses 5, so no background object is created, yet the main scene must still
    // arrive in the usual time.
    engine::Preferences::Current().SetInt("backgroundIndex", 5);
    engine.scenes().LoadScene("Loading");
    engine.RunFor(2.2);
    EXPECT_EQ(backgrounds, 0);
    EXPECT_EQ(Active(), "MainScene");
}

}  // namespace
}  // namespace tilefall::test
