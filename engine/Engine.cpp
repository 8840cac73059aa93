/*
 * Runs the frame loop: each frame moves time on, then drives component callbacks, input, routines,
 * layout, deletion and scene loads in a fixed order. Step is given its dt and Frame measures it;
 * both end in RunFrame. Callbacks may add, move or destroy objects in mid-frame, so the queues are
 * walked by index with dead entries set to null, and queued deletions wait until the updates are
 * over. Time::state_ is shared by the whole process and set back by each new engine.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/LayoutSystem.h"
#include "engine/Scene.h"
#include "engine/SimulatedClock.h"
#include "engine/Time.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
std::unique_ptr<Engine> g_default;
}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<SimulatedClock>()) {
    simulated_ = dynamic_cast<SimulatedClock*>(clock_.get());
    previous_ = g_current;
    g_current = this;
    pendingStart_.reserve(256);
    destroyQueue_.reserve(64);
    destroyBatch_.reserve(64);
    Time::state_ = {};
    Time::state_.realtimeOrigin = clock_->Now();
    lastFrameClock_ = clock_->Now();
}

Engine::~Engine() {
    // Objects go before g_current is handed back, because their destructors reach for
    // Engine::Instance().
    scenes_.DestroyEverything();
    if (g_current == this) g_current = previous_;
}

Engine& Engine::Instance() {
    if (!g_current) g_default = std::make_unique<Engine>();
    return *g_current;
}

// Nulls the entry instead of erasing it, so the index in RunStarts stays right if entries go while
// it runs.
void Engine::ForgetPendingStart(const Component* component) {
    for (Component*& c : pendingStart_)
        if (c == component) c = nullptr;
}

void Engine::ForgetDestroy(const GameObject* object) {
    for (GameObject*& o : destroyQueue_)
        if (o == object) o = nullptr;
    for (GameObject*& o : destroyBatch_)
        if (o == object) o = nullptr;
}

void Engine::Step(double dt) {
    if (dt < 0.0) dt = 0.0;
    if (simulated_) simulated_->Advance(dt);
    lastFrameClock_ = clock_->Now();
    RunFrame(dt);
}

void Engine::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::RunFor(double seconds, double dt) {
    // The small tolerance keeps rounding in the summed time from costing one more frame.
    double until = Time::unscaledTime() + seconds - 1e-9;
    while (Time::unscaledTime() < until) Step(dt);
}

void Engine::Frame() {
    double now = clock_->Now();
    // A gap of 2 s counts as 1/3 s and the rest is dropped, since lastFrameClock_ moves to now; a
    // clock running backwards gives 0.
    double dt = std::clamp(now - lastFrameClock_, 0.0, kMaxDeltaTime);
    lastFrameClock_ = now;
    RunFrame(dt);
}

void Engine::RunFrame(double dt) {
    busy_ = false;
    inFrame_ = true;
    scenes_.SetInFrame(true);
    BeginTime(dt);
    scenes_.AdvanceAsync();
    RunStarts();
    RunFixedUpdates();
    input_.BeginFrame();
    DeliverInput();
    RunUpdates();
    routines_.Step();
    LayoutSystem::RunIfNeeded(scenes_);
    RunDestroyQueue();
    inFrame_ = false;
    scenes_.SetInFrame(false);
    scenes_.FlushDeferredLoad();
    busyLastFrame_ = busy_;
}

bool Engine::IsBusy() const {
    return busyLastFrame_ || routines_.Count() > 0 || scenes_.HasPendingWork();
}

void Engine::BeginTime(double dt) {
    TimeState& s = Time::state_;
    ++s.frameCount;
    s.unscaledDeltaTime = static_cast<float>(dt);
    s.unscaledTime += dt;
    // With dt 0.02 and timeScale 0.5, unscaledTime gains 0.02 and time gains 0.01.
    double scaled = dt * s.timeScale;
    s.deltaTime = static_cast<float>(scaled);
    s.time += scaled;
}

template <class F>
void Engine::ForEachLiveComponent(F&& f) {
    struct Walk {
        static void Visit(GameObject* o, F& fn) {
            if (!o->activeInHierarchy_) return;
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->live_ && c->started_) fn(*c);
            }
            for (std::size_t i = 0; i < o->children_.size(); ++i) Visit(o->children_[i], fn);
        }
    };
    scenes_.ForEachLoadedScene([&](Scene& scene) {
        for (std::size_t i = 0; i < scene.roots_.size(); ++i) Walk::Visit(scene.roots_[i], f);
    });
}

void Engine::ApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::ApplicationQuit() {
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

void Engine::RunStarts() {
    // The size is read anew each round, so components queued by a Start are started in this same
    // pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        c->startQueued_ = false;
        if (c->live_ && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    pendingStart_.clear();
}

void Engine::RunFixedUpdates() {
    TimeState& s = Time::state_;
    const float savedDelta = s.deltaTime;
    const double savedTime = s.time;
    fixedAccumulator_ += savedDelta;
    // 0.05 s of game time runs two steps of 0.02 and carries 0.01 over to the next frame; the
    // tolerance stops rounding from delaying a step that is due.
    while (fixedAccumulator_ + 1e-9 >= Time::kFixedDeltaTime) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        s.fixedTime += Time::kFixedDeltaTime;
        // FixedUpdate sees the fixed step as deltaTime; the frame's own values come back after the
        // loop.
        s.deltaTime = Time::kFixedDeltaTime;
        s.time = s.fixedTime;
        if (fixedVersion_ != treeVersion_) CollectFixedSteppers();
        // Components made during the step start first; objects are deleted only after it.
        const std::size_t count = fixedSteppers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = fixedSteppers_[i];
            if (c->gameObject_->activeInHierarchy_ && c->live_ && c->started_) c->FixedUpdate();
        }
    }
    s.deltaTime = savedDelta;
    s.time = savedTime;
}

// Inactive components are listed too, so switching activity needs no new list; RunFixedUpdates
// checks activity before each call.
void Engine::CollectFixedSteppers() {
    fixedSteppers_.clear();
    struct Walk {
        static void Visit(const GameObject* o, std::vector<Component*>& out) {
            for (const auto& c : o->components_)
                if (c->fixedStep_) out.push_back(c.get());
            for (const GameObject* child : o->children_) Visit(child, out);
        }
    };
    scenes_.ForEachLoadedScene([&](Scene& scene) {
        for (const GameObject* root : scene.roots_) Walk::Visit(root, fixedSteppers_);
    });
    fixedVersion_ = treeVersion_;
}

void Engine::DeliverInput() {
    pointer_.Deliver(input_, scenes_);
}

void Engine::RunUpdates() {
    ForEachLiveComponent([](Component& c) { c.Update(); });
}

void Engine::RunDestroyQueue() {
    // Objects queued by an OnDestroy land in the emptied destroyQueue_ and are handled in another
    // round of the same frame.
    while (!destroyQueue_.empty()) {
        destroyBatch_.swap(destroyQueue_);
        // Objects under another queued object go with it.
        for (GameObject*& o : destroyBatch_) {
            if (!o) continue;
            // With a parent and its child both queued, the child's entry is dropped and the
            // parent's Teardown deletes both.
            for (GameObject* p = o->parent_; p; p = p->parent_)
                if (p->destroyQueued_) {
                    o = nullptr;
                    break;
                }
        }
        for (std::size_t i = 0; i < destroyBatch_.size(); ++i)
            if (GameObject* o = destroyBatch_[i]) {
                destroyBatch_[i] = nullptr;
                o->Teardown();
            }
        destroyBatch_.clear();
    }
}

}  // namespace engine
