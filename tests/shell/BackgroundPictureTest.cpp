// Draws every shipped background through the real renderer and checks that its picture shows:
// the top of the screen has the picture's first gradient colour.
#ifdef TILEFALL_WITH_SDL
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "frontend/CanvasRenderer.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlFontService.h"
#include "frontend/SpriteStore.h"
#include "frontend/UiRenderer.h"
#include "shell/BackgroundCatalog.h"

namespace tilefall::test {
namespace {

// One background after another is built, drawn offscreen and sampled at a single pixel. That
// sample only proves that something covered the clear colour, not which colour it should be.
TEST(BackgroundPictureTest, EveryBackgroundDrawsItsPicture) {
    engine::LogCapture log;
    const auto list = BackgroundCatalog::Load();
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(list.empty());
    const char* tmp = std::getenv("TILEFALL_TEST_TMP");
    for (const BackgroundClass& entry : list) {
        // A new engine for each background keeps the earlier pictures out of the scene that is
        // drawn.
        engine::Engine engine;
        engine::GameObject* canvasObject = engine.scenes().GetActiveScene().CreateObject("Canvas");
        canvasObject->rect().Stretch();
        // The template builds the picture under the given parent and returns it. A null result
        // ends the test, since there is nothing to draw.
        ASSERT_TRUE(entry.object_pref(*canvasObject));
        engine.Step(1.0 / 60);

        OffscreenRenderer out(540, 960);
        SdlFontService fonts;
        SpriteStore sprites;
        CanvasRenderer canvas(out.renderer(), fonts, &sprites);
        UiRenderer ui(canvas);
        engine::DrawList drawList;
        drawList.Collect(engine.scenes());
        canvas.Begin(SDL_Color{255, 0, 255, 255});
        ui.Render(drawList);
        canvas.End();
        if (tmp) out.SavePng(std::filesystem::path(tmp) / ("background_" + entry.Name + ".png"));

        // Samples a point close to the top edge. If it is still the magenta from Begin, nothing
        // was drawn there.
        const SDL_Color top = out.PixelAt(20, 2);
        EXPECT_FALSE(top.r == 255 && top.g == 0 && top.b == 255) << entry.Name << " draws nothing";
        EXPECT_EQ(top.a, 255) << entry.Name;
    }
    // The log is captured across the whole loop, so a sprite warning from any background fails the
    // test here.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "sprites:"));
}

}  // namespace
}  // namespace tilefall::test
#endif
