/*
 * Exercises coroutines that the engine resumes once their wait is over. Runner's routines write
 * into its calls list, often with the frame number, so a test can tell both the order and the
 * frame of each resumption. A routine runs inside StartRoutine up to its first wait, and after
 * that it moves on only while the test steps the engine. The later tests check what ends a routine
 * early and what does not.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace {

using Calls = std::vector<std::string>;

class Runner : public engine::Component {
  public:
    Calls calls;
    bool ready = false;

    engine::Routine Timed() {
        calls.push_back("begin");
        co_await engine::Wait(0.5);
        calls.push_back("waited@" + std::to_string(engine::Time::frameCount()));
        co_await engine::NextFrame();
        calls.push_back("next@" + std::to_string(engine::Time::frameCount()));
        // The predicate captures this and is asked again on later frames, so the Runner has to
        // stay alive while the routine waits.
        co_await engine::WaitUntil([this] { return ready; });
        calls.push_back("ready@" + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine Inner() {
        calls.push_back("inner");
        co_await engine::NextFrame();
        calls.push_back("inner done");
    }
    engine::Routine Outer() {
        calls.push_back("outer");
        co_await Inner();
        calls.push_back("outer done@" + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine Forever() {
        for (;;) {
            calls.push_back("tick");
            co_await engine::NextFrame();
        }
    }
    engine::Routine HideSelf() {
        gameObject().SetActive(false);  // stops this routine once it suspends
        calls.push_back("after hide");
        co_await engine::NextFrame();
        calls.push_back("never");
    }
};

class Routines : public ::testing::Test {
  protected:
    engine::Engine engine;
    // The initialisers use engine and then object, so these members must stay in this order.
    engine::GameObject* object = engine.scenes().GetActiveScene().CreateObject("o");
    Runner* runner = object->AddComponent<Runner>();
};

TEST_F(Routines, WaitsResumeOnTheirFrames) {
    runner->StartRoutine(runner->Timed());
    EXPECT_EQ(runner->calls, (Calls{"begin"}));  // runs at once up to its first wait
    engine.StepFrames(30, 0.02);                 // 0.5 s is reached at frame 25
    runner->ready = true;
    engine.StepFrames(2, 0.02);
    // 25 steps of 0.02 s make 0.5 s, hence frame 25, and NextFrame adds one. The flag is set after
    // frame 30, so the condition is first seen true in frame 31.
    EXPECT_EQ(runner->calls, (Calls{"begin", "waited@25", "next@26", "ready@31"}));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(Routines, WaitZeroStillWaitsAFrame) {
    // The Runner comes in as a parameter because parameters are copied into the coroutine's frame,
    // while captures would stay in the lambda object.
    auto r = [](Runner* self) -> engine::Routine {
        co_await engine::Wait(0);
        self->calls.push_back("resumed@" + std::to_string(engine::Time::frameCount()));
    };
    engine.Step(0.1);
    runner->StartRoutine(r(runner));
    engine.Step(0.1);
    // Started between frames 1 and 2, the routine resumes in frame 2 and not inside StartRoutine.
    EXPECT_EQ(runner->calls, (Calls{"resumed@2"}));
}

TEST_F(Routines, NestedRoutineRunsToItsEndFirst) {
    runner->StartRoutine(runner->Outer());
    engine.StepFrames(2, 0.02);
    // Inner starts at once within Outer and ends in frame 1. Outer goes on in that same frame, so
    // nesting costs no extra one.
    EXPECT_EQ(runner->calls, (Calls{"outer", "inner", "inner done", "outer done@1"}));
}

TEST_F(Routines, StopWithTheirObject) {
    using Stop = std::function<void(engine::GameObject*, Runner*, engine::RoutineHandle)>;
    // The name serves as the object's name, as the trace text and as the key to the expected tick
    // count below.
    const std::pair<const char*, Stop> cases[] = {
        {"deactivated", [](engine::GameObject* o, Runner*, engine::RoutineHandle) { o->SetActive(false); }},
        {"parent deactivated",
         [](engine::GameObject* o, Runner*, engine::RoutineHandle) {
             // The object's own active flag stays on here; it is the inactive parent that stops
             // the routine.
             auto* p = o->scene().CreateObject("p");
             o->SetParent(p);
             p->SetActive(false);
         }},
        {"stopped", [](engine::GameObject*, Runner* r, engine::RoutineHandle h) { r->StopRoutine(h); }},
        {"stop all", [](engine::GameObject*, Runner* r, engine::RoutineHandle) { r->StopAllRoutines(); }},
        // Destruction waits for the end of the frame, so the routine gets that frame's tick.
        {"destroyed",
         [](engine::GameObject* o, Runner*, engine::RoutineHandle) { engine::GameObject::Destroy(o); }},
    };
    for (const auto& [name, stop] : cases) {
        SCOPED_TRACE(name);
        int ticks = 0;
        // The coroutine keeps a reference to ticks, a variable of this loop pass, so the routine
        // must have ended before the pass does.
        auto forever = [](int& counter) -> engine::Routine {
            for (;;) {
                ++counter;
                co_await engine::NextFrame();
            }
        };
        auto* o = engine.scenes().GetActiveScene().CreateObject(name);
        auto* r = o->AddComponent<Runner>();
        engine::RoutineHandle h = r->StartRoutine(forever(ticks));
        engine.Step(0.02);
        stop(o, r, h);
        engine.StepFrames(3, 0.02);
        EXPECT_FALSE(engine.routines().IsRunning(h));
        // One tick comes from StartRoutine and one from the step before the stop, which makes 2.
        // The destroyed object lives through one more frame and reaches 3.
        EXPECT_EQ(ticks, std::string_view(name) == "destroyed" ? 3 : 2);
    }
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(Routines, DisablingOnlyTheComponentKeepsThemRunning) {
    runner->StartRoutine(runner->Forever());
    runner->SetEnabled(false);
    engine.StepFrames(2, 0.02);
    // One tick at the start and one for each of the two frames: routines depend on the object
    // being active, not on the component being enabled.
    EXPECT_EQ(runner->calls.size(), 3u);
}

TEST_F(Routines, ARoutineMayDeactivateItsOwnObject) {
    runner->StartRoutine(runner->HideSelf());
    engine.StepFrames(2, 0.02);
    // Deactivation cannot interrupt code that is already running, so the line after it still
    // executes. The routine ends at its next co_await.
    EXPECT_EQ(runner->calls, (Calls{"after hide"}));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(Routines, InactiveObjectCannotStartOne) {
    engine::LogCapture log;
    object->SetActive(false);
    // Calling Forever() only creates the coroutine. Its body would first run inside StartRoutine,
    // so a refused start leaves the list empty and returns a handle that tests false.
    EXPECT_FALSE(runner->StartRoutine(runner->Forever()));
    EXPECT_TRUE(runner->calls.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Routine not started"));
}

}  // namespace
