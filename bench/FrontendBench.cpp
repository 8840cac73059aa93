// Drawing cost of a play-like screen: sixty tiles (face, front edge, letter), a board, a title,
// drawn offscreen through the engine's UI tree at the default window size. Builds with SDL only.
#ifdef TILEFALL_WITH_SDL
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/FontService.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "frontend/CanvasRenderer.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlFontService.h"
#include "frontend/UiRenderer.h"

namespace {

// Everything is created at the scene's root, and each tile's edge is created before its face, so
// that the face can lie over it.
void BuildTiles(engine::Scene& scene) {
    engine::GameObject* board = scene.CreateObject("Board");
    board->rect().SetSizeDelta({1000, 810});
    board->rect().SetAnchoredPosition({0, -300});
    auto* boardImage = board->AddComponent<engine::Image>();
    boardImage->SetSprite("shape:round:32");
    boardImage->SetColor(engine::Color::Hex(0xC8BEB4));
    const float cell = 120.f;
    for (int i = 0; i < 60; ++i) {
        // Eight columns 120 apart run from x -420 to 420. The integer division i / 8 gives the
        // row, so tile 13 has column 5 and row 1 and lies at (180, -540); the 60 tiles make seven
        // full rows and one of four.
        const engine::Vec2 at{-420.f + (i % 8) * cell, -660.f + (i / 8) * cell};
        engine::GameObject* edge = scene.CreateObject("Edge" + std::to_string(i));
        edge->rect().SetSizeDelta({cell, cell * 1.1339f});
        // The edge is about 136 high against the face's 120, and moving it down by about 8 brings
        // their tops level, which leaves some 16 units showing below the face.
        edge->rect().SetAnchoredPosition(at - engine::Vec2{0, cell * 0.067f});
        auto* e = edge->AddComponent<engine::Image>();
        e->SetSprite("shape:round:19");
        e->SetColor(engine::Color::Hex(0x96785A));
        engine::GameObject* face = scene.CreateObject("Tile" + std::to_string(i));
        face->rect().SetSizeDelta({cell, cell});
        face->rect().SetAnchoredPosition(at);
        auto* f = face->AddComponent<engine::Image>();
        f->SetSprite("shape:round:19");
        f->SetColor(engine::Color::Hex(0xFAE6C8));
        auto* letter = face->AddComponent<engine::Text>();
        // The letters start over after Z, so tile 26 shows A again and the screen uses all 26
        // glyphs.
        letter->SetText(std::string(1, char('A' + i % 26)));
        letter->SetFont("bold");
        letter->SetFontSize(cell * 0.56f);
        letter->SetColor(engine::Color::Hex(0x241E1E));
    }
    auto* title = scene.CreateObject("Title")->AddComponent<engine::Text>();
    title->rectTransform().SetSizeDelta({1000, 120});
    title->rectTransform().SetAnchoredPosition({0, 860});
    title->SetText("Level 12");
    title->SetFontSize(64);
}

void BM_DrawSixtyTileScreen(benchmark::State& state) {
    engine::Engine engine;
    auto fonts = std::make_shared<tilefall::SdlFontService>();
    // The canvas below gets this same service, so the engine's text and the drawing work from one
    // set of fonts.
    engine::FontService::Set(fonts);
    BuildTiles(engine.scenes().GetActiveScene());
    // The only step: the loop below times collecting and drawing an unchanging screen, without any
    // game logic.
    engine.Step(0.02);
    tilefall::OffscreenRenderer out(540, 960);
    tilefall::CanvasRenderer canvas(out.renderer(), *fonts, nullptr);
    tilefall::UiRenderer ui(canvas);
    engine::DrawList list;
    for (auto _ : state) {
        canvas.Begin(SDL_Color{240, 236, 228, 255});
        list.Collect(engine.scenes());
        ui.Render(list);
        canvas.End();
        // SDL queues draw commands in batches; flushing hands them over within the iteration that
        // made them, so their cost is counted there.
        SDL_RenderFlush(out.renderer());
    }
    state.counters["drawCalls"] = canvas.stats().drawCalls;
    state.counters["quads"] = canvas.stats().quads;
    // Takes this benchmark's fonts out of the global slot, so they do not carry over into whatever
    // runs next in the same process.
    engine::FontService::Set(nullptr);
}
BENCHMARK(BM_DrawSixtyTileScreen)->Unit(benchmark::kMillisecond);

// One service measures the same text at the same size throughout, so creating the service is not
// timed and the figure is that of a repeated measurement.
void BM_MeasureText(benchmark::State& state) {
    tilefall::SdlFontService fonts;
    for (auto _ : state)
        benchmark::DoNotOptimize(fonts.Measure("Level 12 of the daily game", "regular", 48.f));
}
BENCHMARK(BM_MeasureText);

}  // namespace

#endif  // TILEFALL_WITH_SDL
