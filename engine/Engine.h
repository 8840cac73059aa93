#pragma once
// The frame loop. Owns the clock, the scenes, input, the routines and the motion style.
//
// One frame (Step or Frame):
//   1. time advances (frameCount, time, deltaTime)
//   2. a background scene load advances / activates
//   3. Start of components that became active and enabled since the last frame
//   4. FixedUpdate for each whole fixed step (0.02 s of game time) that has accumulated, in tree
//      order, from a list of the components that have one (the tree is not walked each step)
//   5. input is latched and pointer events are delivered
//   6. Update of every active and enabled component, depth-first in sibling order
//   7. routines whose wait is over resume
//   8. layout (size fitters, layout groups) if anything visual changed
//   9. objects passed to GameObject::Destroy are destroyed (OnDisable, OnDestroy)
//  10. a scene load requested with LoadScene during the frame takes effect
//
// Engine::Instance() is the most recently constructed engine still alive; if none exists a
// default one on a simulated clock is created on first use.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/MotionStyle.h"
#include "engine/PointerDispatcher.h"
#include "engine/RoutineRunner.h"
#include "engine/SceneManager.h"

namespace engine {

class Component;
class GameObject;
class SimulatedClock;

class Engine {
  public:
    // Without a clock the engine runs on a SimulatedClock driven by Step.
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance();

    // One frame of `dt` seconds; a simulated clock advances by dt as well.
    void Step(double dt);
    // Steps `frames` frames of `dt` seconds each.
    void StepFrames(int frames, double dt = 1.0 / 60.0);
    // Steps frames of `dt` until at least `seconds` have passed.
    void RunFor(double seconds, double dt = 1.0 / 60.0);
    // One frame timed by the clock (the real game loop); long gaps count as kMaxDeltaTime.
    void Frame();

    // The front end tells of the app going to the background or back, and of the quit; every
    // started live component hears it at once (outside a frame).
    void ApplicationPause(bool paused);
    void ApplicationQuit();

    SceneManager& scenes() { return scenes_; }
    Input& input() { return input_; }
    const PointerDispatcher& pointer() const { return pointer_; }
    RoutineRunner& routines() { return routines_; }
    const Clock& clock() const { return *clock_; }
    // Whether movements are drawn in full or reduced to fades and jumps.
    MotionStyle& motion() { return motion_; }
    bool inFrame() const { return inFrame_; }
    // Something wants frames even without input: a routine, a running animation, a scene load.
    // The front end may block on input while this is false and nothing needs a redraw.
    bool IsBusy() const;
    // Called by animations that are moving this frame.
    void MarkBusy() { busy_ = true; }

    static constexpr double kMaxDeltaTime = 1.0 / 3.0;

  private:
    friend class Component;
    friend class GameObject;
    friend class Scene;

    void QueueStart(Component* component) { pendingStart_.push_back(component); }
    void ForgetPendingStart(const Component* component);
    void QueueDestroy(GameObject* object) { destroyQueue_.push_back(object); }
    // The trees changed (objects moved, made or deleted, a component with a fixed step added):
    // the fixed steppers are collected again before the next step.
    void NoteTreeChange() { ++treeVersion_; }
    void CollectFixedSteppers();
    void ForgetDestroy(const GameObject* object);

    void RunFrame(double dt);
    void BeginTime(double dt);
    void DeliverInput();
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunDestroyQueue();
    template <class F>
    void ForEachLiveComponent(F&& f);

    std::unique_ptr<Clock> clock_;
    SimulatedClock* simulated_ = nullptr;
    Input input_;
    MotionStyle motion_;
    PointerDispatcher pointer_;
    RoutineRunner routines_;
    SceneManager scenes_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<GameObject*> destroyBatch_;
    // Components with a fixed-rate step in tree order, active or not, as of treeVersion_.
    std::vector<Component*> fixedSteppers_;
    std::uint64_t treeVersion_ = 1;
    std::uint64_t fixedVersion_ = 0;
    double fixedAccumulator_ = 0.0;
    double lastFrameClock_ = 0.0;
    bool inFrame_ = false;
    bool busy_ = false;
    bool busyLastFrame_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
