#pragma once
// The front end's real renderer drawing the engine's scenes into a 540 x 960 surface, with the
// SDL_ttf fonts installed as the font service while it lives: for tests that look at pixels.
#include <SDL.h>

#include <memory>

#include "engine/DrawList.h"
#include "engine/FontService.h"
#include "engine/Renderer.h"
#include "engine/SceneManager.h"
#include "frontend/CanvasRenderer.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlFontService.h"
#include "frontend/SpriteStore.h"
#include "frontend/UiRenderer.h"

namespace tilefall {

struct OffscreenFrame {
    OffscreenFrame() { engine::FontService::Set(fonts); }
    ~OffscreenFrame() { engine::FontService::Set(nullptr); }
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    // One frame of the loaded scenes on black.
    void DrawScenes(engine::SceneManager& scenes) {
        canvas.Begin(SDL_Color{0, 0, 0, 255});
        list.Collect(scenes);
        ui.Render(list);
        canvas.End();
        engine::Renderer::Presented();
    }

    std::shared_ptr<SdlFontService> fonts = std::make_shared<SdlFontService>();
    OffscreenRenderer out{540, 960};
    SpriteStore sprites;
    CanvasRenderer canvas{out.renderer(), *fonts, &sprites};
    UiRenderer ui{canvas};
    engine::DrawList list;
};

}  // namespace tilefall
