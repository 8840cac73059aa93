/*
 * Drives started routines: Start takes over the coroutine frame and runs it to its first wait,
 * Step later resumes those that are ready, and Kill or a finished run retires the entry. While
 * depth_ is above zero entries are just marked as stopped, because Step and Resume hold indices
 * into entries_; Compact removes them afterwards. live_ and the owner's routineCount_ drop once
 * per entry, when it is marked.
 */
#include "engine/RoutineRunner.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Time.h"

namespace engine {

RoutineRunner::RoutineRunner() {
    entries_.reserve(64);
}

RoutineRunner::~RoutineRunner() {
    for (Entry& e : entries_)
        if (e.handle) e.handle.destroy();
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    Entry e;
    e.id = nextId_++;
    // After a wrap the counter skips 0, which means no routine.
    if (nextId_ == 0) nextId_ = 1;
    e.owner = owner;
    e.handle = routine.Release();
    entries_.push_back(e);
    ++live_;
    if (owner) ++owner->routineCount_;
    RoutineHandle result{e.id};
    Resume(entries_.size() - 1);
    return result;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return handle && std::any_of(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

void RoutineRunner::Kill(Entry& e) {
    if (e.stopped) return;
    e.stopped = true;
    --live_;
    if (e.owner) --e.owner->routineCount_;
    // A routine that is executing right now is destroyed when it next suspends.
    if (!e.running && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (Entry& e : entries_)
        if (e.id == handle.id) Kill(e);
    if (depth_ == 0) Compact();
}

void RoutineRunner::StopAll(const Component* owner) {
    // The owner's count saves a search when nothing of it is running; a null owner stops the
    // routines started without one.
    if (owner && owner->routineCount_ == 0) return;
    for (Entry& e : entries_)
        if (e.owner == owner) Kill(e);
    if (depth_ == 0) Compact();
}

bool RoutineRunner::Ready(const Routine::Handle& top) {
    Routine::Handle h = top;
    while (h.promise().child) h = h.promise().child;
    const Routine::WaitState& w = h.promise().wait;
    using Kind = Routine::WaitState::Kind;
    // Holds off a routine that suspended in this very frame, so even Wait(0) lasts until the next
    // one.
    if (Time::frameCount() <= w.frame) return false;
    switch (w.kind) {
        case Kind::Seconds:
            return Time::time() + 1e-9 >= w.until;
        case Kind::Realtime:
            return Time::realtimeSinceStartup() + 1e-9 >= w.until;
        case Kind::Until:
            return !w.predicate || w.predicate();
        default:
            return true;
    }
}

void RoutineRunner::Resume(std::size_t index) {
    Routine::Handle top = entries_[index].handle;
    // The innermost routine is the one to resume, as the outer ones are suspended on it.
    Routine::Handle h = top;
    while (h.promise().child) h = h.promise().child;
    entries_[index].running = true;
    ++depth_;
    ++executing_;
    h.resume();
    --executing_;
    --depth_;
    Entry& e = entries_[index];  // the vector may have grown meanwhile
    e.running = false;
    // A routine stopped while it ran was already counted out by Kill, so just its frame is left to
    // destroy.
    if (top.done() || e.stopped) {
        if (!e.stopped) {
            e.stopped = true;
            --live_;
            if (e.owner) --e.owner->routineCount_;
        }
        top.destroy();
        e.handle = {};
    }
    if (depth_ == 0) Compact();
}

void RoutineRunner::Step() {
    ++depth_;
    // The size is read again on each turn because a resumed routine may start others; Ready turns
    // those down until the next frame.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].stopped || !entries_[i].handle || entries_[i].running) continue;
        if (Ready(entries_[i].handle)) Resume(i);
    }
    --depth_;
    Compact();
}

void RoutineRunner::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.running; });
}

}  // namespace engine
