#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the engine once per frame,
// after Update. A routine runs at once up to its first co_await when started, and every
// wait lasts at least until the next frame.
//
//     engine::Routine Blink() {
//         co_await engine::Wait(0.5);        // game time
//         co_await engine::NextFrame();
//         co_await engine::WaitUntil([this] { return ready; });
//         co_await Other();                   // runs another routine to its end
//     }
//     StartRoutine(Blink());
//
// A routine stops (its frame is destroyed) when its component's object becomes inactive or
// is destroyed, or through StopRoutine / StopAllRoutines.
//
// Write routines as member functions, or as lambdas without captures that take what they need
// as parameters: a capturing lambda's captures live in the lambda object, which is gone once
// the call that created the routine returns.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the innermost suspended routine waits for.
    struct WaitState {
        enum class Kind { None, NextFrame, Seconds, Realtime, Until };
        Kind kind = Kind::None;
        std::int64_t frame = 0;  // frame in which it suspended
        double until = 0.0;
        std::function<bool()> predicate;
    };

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        WaitState wait;
        Handle child;   // nested routine this one is awaiting
        Handle parent;  // routine awaiting this one

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine frame (the engine's routine runner takes it).
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await on a routine runs it as a nested routine; the caller resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        parent.promise().child = handle_;
        handle_.promise().parent = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitable that stores a wait condition on the suspending routine.
struct RoutineWait {
    Routine::WaitState::Kind kind;
    double amount = 0.0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of game time (scaled) have passed, and never in the same frame.
RoutineWait Wait(double seconds);
// Resumes once `seconds` of real time have passed.
RoutineWait WaitForSecondsRealtime(double seconds);
// Resumes in the next frame.
RoutineWait NextFrame();
// Resumes in the first later frame in which `predicate` returns true (checked once per frame).
RoutineWait WaitUntil(std::function<bool()> predicate);

}  // namespace engine
