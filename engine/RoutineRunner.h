#pragma once
// Keeps every running routine of the engine and resumes the ones whose wait is over, once per
// frame. Entries are compacted in place, so steady-state frames do not allocate.
#include <cstdint>
#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineHandle.h"

namespace engine {

class Component;

class RoutineRunner {
  public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine up to its first wait and keeps it if it did not finish.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    // Resumes every routine whose wait is over.
    void Step();
    std::size_t Count() const { return live_; }
    bool IsRunning(RoutineHandle handle) const;
    // A routine is executing right now.
    bool InsideRoutine() const { return executing_ > 0; }

  private:
    struct Entry {
        std::uint32_t id = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        bool running = false;
        bool stopped = false;
    };
    static bool Ready(const Routine::Handle& h);
    void Resume(std::size_t index);
    void Kill(Entry& e);
    void Compact();

    std::vector<Entry> entries_;
    std::uint32_t nextId_ = 1;
    std::size_t live_ = 0;
    int depth_ = 0;  // > 0 while Step is iterating
    int executing_ = 0;
};

}  // namespace engine
