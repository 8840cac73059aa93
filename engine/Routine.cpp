/*
 * Does the suspending and resuming behind co_await. A wait is recorded in the promise of the
 * routine that suspends, where RoutineRunner reads it each frame. Nested routines are linked
 * through parent and child, and control passes back to the parent when one ends.
 */
#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    Handle parent = h.promise().parent;
    if (!parent) return std::noop_coroutine();
    // Unlinked first, so that the runner's walk down the child links now stops at the parent.
    parent.promise().child = {};
    return parent;
}

// The exception ends here, so an awaiting parent carries on as if the nested routine had finished
// normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

void RoutineWait::await_suspend(Routine::Handle h) {
    Routine::WaitState& w = h.promise().wait;
    w.kind = kind;
    w.frame = Time::frameCount();
    switch (kind) {
        case Routine::WaitState::Kind::Seconds:
            // Stored as an absolute time: Wait(0.5) at time 10 is due at 10.5.
            w.until = Time::time() + amount;
            break;
        case Routine::WaitState::Kind::Realtime:
            w.until = Time::realtimeSinceStartup() + amount;
            break;
        default:
            w.until = 0.0;
            break;
    }
    w.predicate = std::move(predicate);
}

RoutineWait Wait(double seconds) {
    return {Routine::WaitState::Kind::Seconds, seconds, {}};
}
RoutineWait WaitForSecondsRealtime(double seconds) {
    return {Routine::WaitState::Kind::Realtime, seconds, {}};
}
RoutineWait NextFrame() {
    return {Routine::WaitState::Kind::NextFrame, 0.0, {}};
}
RoutineWait WaitUntil(std::function<bool()> predicate) {
    return {Routine::WaitState::Kind::Until, 0.0, std::move(predicate)};
}

}  // namespace engine
