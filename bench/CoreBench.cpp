// Hot paths of the foundation: the board generator's draws and raising an event.
#include <benchmark/benchmark.h>

#include <string>

#include "core/GameEvent.h"
#include "core/RandomXor32.h"

namespace {

using tilefall::EventArgs;
using tilefall::GameEvent;
using tilefall::RandomXor32;

void BM_RandomXor32_Next(benchmark::State& state) {
    RandomXor32 generator(1);
    for (auto _ : state) benchmark::DoNotOptimize(generator.Next());
}
BENCHMARK(BM_RandomXor32_Next);

void BM_RandomXor32_Range(benchmark::State& state) {
    RandomXor32 generator(1);
    for (auto _ : state) benchmark::DoNotOptimize(generator.Range(0, 100));
}
BENCHMARK(BM_RandomXor32_Range);

// The + 1 makes the count move even for an event without arguments, so every call leaves a trace.
struct Listener {
    int calls = 0;
    void OnEvent(const EventArgs& args) { calls += static_cast<int>(args.size()) + 1; }
};

// One iteration is one raise reaching ten listeners; the arguments are built once before the loop,
// so making them is not timed.
void BM_GameEvent_Raise10(benchmark::State& state) {
    GameEvent event;
    Listener listeners[10];
    for (auto& l : listeners) event.RegisterListener(GameEvent::Listener::Make<&Listener::OnEvent>(&l));
    const EventArgs args{std::string("WORD")};
    for (auto _ : state) {
        event.Raise(args);
        // Has the compiler treat memory as read and changed here, so the counter writes of
        // successive raises are not merged or dropped.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners[0].calls);
}
BENCHMARK(BM_GameEvent_Raise10);

}  // namespace
