// The stack board's hot paths: building a level's board, finding the visible words, and one frame
// of a level in play with every tile moving.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "board/StackBoardController.h"
#include "board/StackBoardRig.h"
#include "board/StackCell.h"
#include "core/RandomXor32.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "core/config/RemoteConfigRegistry.h"
#include "engine/Engine.h"
#include "engine/MemoryPreferences.h"

// Heap allocations, counted so that the frame benchmark can report them (not under the address
// sanitizer, which keeps its own books on every allocation).
namespace {
std::atomic<long> allocations{0};
}
#ifndef __SANITIZE_ADDRESS__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
#endif

namespace {

using namespace tilefall;

const std::vector<std::string> kWords = {"planet", "orbit", "comet",  "star",  "moon",  "sun",
                                         "galaxy", "nova",  "meteor", "lunar", "solar", "eclipse",
                                         "saturn", "pluto", "venus",  "mars"};

struct Board {
    explicit Board(std::size_t words, int counter = 12) {
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
        RemoteConfigRegistry::LoadBuiltIn(gameplay);  // the shipped gameplay values
        rig = std::make_unique<StackBoardRig>(MGrid::BoardRect{1000, 800}, &gameplay, counter);
        std::vector<std::string> w(kWords.begin(), kWords.begin() + static_cast<long>(words));
        rig->SetLevel(w, w);
        rig->random().setState(20240601u);
        rig->BuildLikeLevelStart();
    }
    Gameplay_RemoteConfigData gameplay{"Gameplay", "gameplay_config"};
    std::unique_ptr<StackBoardRig> rig;
};

// Creating the words (each drawing its reversal), ordering them, laying them out and finding the
// visible words, as the 11th frame after the create event does. An earlier level is replayed, so
// nothing is saved.
void BM_BoardBuild(benchmark::State& state) {
    Board b(static_cast<std::size_t>(state.range(0)), 12);
    b.rig->level().levelNumber = 3;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        b.rig->random().setState(seed++);
        b.rig->board().BuildBoard();
        benchmark::DoNotOptimize(b.rig->board().visibleWords.data());
    }
    state.counters["tiles"] = static_cast<double>(b.rig->board().grid->cells.size());
}
BENCHMARK(BM_BoardBuild)->Arg(4)->Arg(8)->Arg(16);

// The same for the level in progress: every word added saves the board.
void BM_BoardBuildSaved(benchmark::State& state) {
    Board b(8, 12);
    for (auto _ : state) b.rig->board().BuildBoard();
}
BENCHMARK(BM_BoardBuildSaved);

void BM_FindVisibleWords(benchmark::State& state) {
    Board b(12);
    const auto tiles = b.rig->board().grid->cells.size();
    for (auto _ : state) {
        b.rig->board().findVisibleWords();
        benchmark::DoNotOptimize(b.rig->board().visibleWords.data());
    }
    state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_FindVisibleWords);

// One frame of a level in play (logic only): every tile glides, the controller runs its timers.
void BM_FrameInPlay(benchmark::State& state) {
    Board b(12);
    StackBoardController& board = b.rig->board();
    b.rig->ShowWords();
    b.rig->Step(120);
    std::vector<StackCell*> tiles = board.grid->cells;
    int frame = 0;
    long before = 0;
    long frames = 0;
    for (auto _ : state) {
        if (frame++ % 20 == 0) {
            // Send every tile on a new glide, so that all of them move every frame.
            for (StackCell* t : tiles) {
                const engine::Vec2 to{t->startPosition.x, t->endPosition.y};
                t->setSizeAndPosition(to, t->cellw, frame % 40 == 1, 0.f, false);
            }
            if (frames == 0) before = allocations.load();
        }
        b.rig->engine().Step(1.0 / 60.0);
        ++frames;
    }
    state.counters["tiles"] = static_cast<double>(tiles.size());
    state.counters["allocs/frame"] =
        frames > 1 ? static_cast<double>(allocations.load() - before) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_FrameInPlay);

}  // namespace
