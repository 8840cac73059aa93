/*
 * Checks how scenes are built, activated and replaced. The fixture registers two builders by name,
 * and a load runs the matching builder before the new scene's objects wake. Recorder entries show
 * the order in which the old scene ends and the new one begins. Some loads take effect at once,
 * while asynchronous loads and loads made inside a frame need the engine to step.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "tests/engine/Recorder.h"

namespace {

using enginetest::Calls;
using enginetest::Recorder;

// Remembers the value its builder set before it woke.
class Wired : public engine::Component {
  public:
    int value = 0;
    int valueAtAwake = -1;
    void Awake() override { valueAtAwake = value; }
};

class Scenes : public ::testing::Test {
  protected:
    Scenes() {
        manager.Register("First", [this](engine::Scene& s) {
            // Update and FixedUpdate entries are left out, so the number of frames a test steps
            // does not change the expected list.
            s.CreateObject("firstObject")->AddComponent<Recorder>(calls, "first")->recordFrames = false;
        });
        manager.Register("Second", [this](engine::Scene& s) {
            auto* o = s.CreateObject("secondObject");
            o->AddComponent<Recorder>(calls, "second")->recordFrames = false;
            o->AddComponent<Wired>()->value = 7;
        });
    }
    // Declared before engine and so destroyed after it, because the recorders in the engine's
    // scenes refer to this list.
    Calls calls;
    engine::Engine engine;
    engine::SceneManager& manager = engine.scenes();
};

TEST_F(Scenes, BuilderWiresFieldsBeforeAwake) {
    manager.LoadScene("Second");
    auto* wired = manager.GetActiveScene().Find("secondObject")->GetComponent<Wired>();
    // The builder sets 7 only after AddComponent has returned. A 0 here would mean Awake ran
    // inside AddComponent, and -1 that it never ran.
    EXPECT_EQ(wired->valueAtAwake, 7);
    EXPECT_EQ(manager.GetActiveScene().name(), "Second");
}

TEST_F(Scenes, AsyncActivationWaitsUntilAllowed) {
    manager.LoadScene("First");
    // Lets the first scene get through its start-up calls, so the list cleared next holds only
    // what the second load causes.
    engine.Step(0.1);
    calls.clear();
    auto op = manager.LoadSceneAsync("Second");
    op->allowSceneActivation = false;
    engine.StepFrames(5, 0.1);
    // Loading halts at 0.9 until activation is allowed, however many frames pass. The remaining
    // tenth is the activation itself.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(manager.GetActiveScene().name(), "First");
    EXPECT_TRUE(calls.empty());  // the built scene sleeps
    op->allowSceneActivation = true;
    engine.Step(0.1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.f);
    EXPECT_EQ(manager.GetActiveScene().name(), "Second");
    // The old scene is fully torn down before the first object of the new one wakes.
    EXPECT_EQ(calls, (Calls{"first.OnDisable", "first.OnDestroy", "second.Awake", "second.OnEnable",
                            "second.Start"}));
}

TEST_F(Scenes, DontDestroyOnLoadSurvivesALoad) {
    manager.LoadScene("First");
    auto* keeper = manager.GetActiveScene().CreateObject("keeper");
    auto* child = manager.GetActiveScene().CreateObject("child", keeper);
    engine::DontDestroyOnLoad(child);  // keeps the whole tree
    // Ref turns false when its object is destroyed, so it can be tested after the load, where the
    // raw pointer would dangle.
    engine::Ref<engine::GameObject> first(manager.GetActiveScene().Find("firstObject"));
    engine::Ref<engine::GameObject> kept(keeper);
    manager.LoadScene("Second");
    EXPECT_FALSE(first);
    ASSERT_TRUE(kept);
    EXPECT_EQ(&kept->scene(), &manager.persistentScene());
    EXPECT_TRUE(kept->activeInHierarchy());
    EXPECT_EQ(manager.GetActiveScene().Find("keeper"), nullptr);
}

// Loads another scene from inside a frame of the scene being replaced.
class Loader : public engine::Component {
  public:
    void Update() override { engine::Engine::Instance().scenes().LoadScene("Second"); }
};

TEST_F(Scenes, LoadDuringAFrameWaitsForItsEnd) {
    manager.LoadScene("First");
    manager.GetActiveScene().Find("firstObject")->AddComponent<Loader>();
    engine.Step(0.1);
    EXPECT_EQ(manager.GetActiveScene().name(), "Second");
}

TEST_F(Scenes, UnknownSceneFailsWithAnError) {
    engine::LogCapture log;
    auto op = manager.LoadSceneAsync("Nowhere");
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    manager.LoadScene("Nowhere");
    // One error from the asynchronous call and one from the direct call. Neither replaces the
    // scene the engine started with.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Scene not registered: Nowhere"), 2u);
    EXPECT_EQ(manager.GetActiveScene().name(), "Untitled");
}

}  // namespace
