// Frame cost of the engine on a screen-sized tree: 1000 objects with an updating component and
// an image, a running animator per 10 objects, and pointer movement (raycasts) every frame.
#include <benchmark/benchmark.h>

#include "engine/Animator.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Scene.h"

namespace {

// The update is a single addition, so the measured time is mostly the engine's own work of
// reaching each component.
class Spinner : public engine::Component {
  public:
    void Update() override { angle += 1.f; }
    float angle = 0.f;
};

// Ends with one step of its own, which keeps the new tree's first frame out of the callers' timed
// loops.
void BuildTree(engine::Engine& engine, int count) {
    auto& scene = engine.scenes().GetActiveScene();
    auto* board = scene.CreateObject("board");
    board->rect().Stretch();
    auto* grid = board->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {30, 30};
    auto clip = std::make_shared<engine::AnimationClip>();
    // The last key equals the first, so the looping pulse has no jump where it starts again.
    clip->Scale("", {{0.f, engine::Vec2{1, 1}}, {0.5f, engine::Vec2{1.2f, 1.2f}}, {1.f, engine::Vec2{1, 1}}})
        .SetLoop(true);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Pulse", clip);
    for (int i = 0; i < count; ++i) {
        auto* tile = scene.CreateObject("tile", board);
        tile->AddComponent<engine::Image>();
        tile->AddComponent<Spinner>();
        // With a count of 1000 this picks tiles 0, 10, up to 990: 100 animators, which all share
        // the one controller and clip.
        if (i % 10 == 0) tile->AddComponent<engine::Animator>()->SetController(controller);
    }
    engine.Step(1.0 / 60);
}

void BM_EngineFrame(benchmark::State& state) {
    engine::Engine engine;
    BuildTree(engine, static_cast<int>(state.range(0)));
    float x = 0.f;
    for (auto _ : state) {
        // The pointer sweeps right in steps of 7: 7, 14, up to 1001, which is past 1000 and so is
        // followed by 0. A sweep takes 144 frames, and the position differs from the previous one
        // in every frame.
        x = x > 1000.f ? 0.f : x + 7.f;
        engine.input().SetPointer({x, 900.f}, true);
        engine.Step(1.0 / 60);
    }
    // Counts objects rather than frames, so the reported rate is objects per second; one iteration
    // at 1000 adds 1000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineFrame)->Arg(1000);

// The tree is not stepped inside the loop, so each pass collects an unchanged scene into the same
// list object.
void BM_DrawListCollect(benchmark::State& state) {
    engine::Engine engine;
    BuildTree(engine, static_cast<int>(state.range(0)));
    engine::DrawList list;
    for (auto _ : state) {
        list.Collect(engine.scenes());
        benchmark::DoNotOptimize(list.items().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawListCollect)->Arg(1000);

}  // namespace
