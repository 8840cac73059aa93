#include <gtest/gtest.h>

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
    ServiceSlots slots;  // first: every service slot at its default before and after
    LoadingManagerTest() {
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
        engine.scenes().Register("Loading", [this](engine::Scene& s) {
            engine::GameObject* screen = s.CreateObject("LoadingScreen");
            loading = screen->AddComponent<LoadingManager>();
            bar = s.CreateObject("Bar", screen)->AddComponent<engine::Image>();
            loading->progressBar = bar;
            loading->backgroundList_object = [this](int index, engine::GameObject& parent) {
                if (index != 0) return false;
                parent.scene().CreateObject("Background" + std::to_string(++backgrounds), &parent);
                return true;
            };
        });
        engine.scenes().Register("MainScene", [](engine::Scene& s) { s.CreateObject("MainRoot"); });
    }
    std::string Active() { return engine.scenes().GetActiveScene().name(); }

    engine::Engine engine;
    LoadingManager* loading = nullptr;
    engine::Image* bar = nullptr;
    int backgrounds = 0;
};

TEST_F(LoadingManagerTest, BarFillsTo065OverTwoSecondsThenTheMainSceneReplacesTheLoadingScene) {
    engine.scenes().LoadScene("Loading");
    engine.RunFor(1.0);
    EXPECT_NEAR(bar->fillAmount(), 0.325f, 0.02f);
    EXPECT_NE(loading->asyncLoad, nullptr) << "the main scene loads from 0.5 s on";
    EXPECT_TRUE(loading->isReady);
    engine.RunFor(0.95);
    EXPECT_EQ(Active(), "Loading") << "not before 2 s";
    EXPECT_LT(bar->fillAmount(), 0.65f);
    engine.RunFor(0.1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.f);
    engine.RunFor(0.05);
    EXPECT_EQ(Active(), "MainScene");
    EXPECT_EQ(backgrounds, 1);
}

TEST_F(LoadingManagerTest, ABackgroundIndexOutsideTheListShowsNoneAndLoadingGoesOn) {
    engine::Preferences::Current().SetInt("backgroundIndex", 5);
    engine.scenes().LoadScene("Loading");
    engine.RunFor(2.2);
    EXPECT_EQ(backgrounds, 0);
    EXPECT_EQ(Active(), "MainScene");
}

}  // namespace
}  // namespace tilefall::test
