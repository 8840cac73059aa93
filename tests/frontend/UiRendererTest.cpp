/*
 * Builds small engine scenes, draws them offscreen and samples single pixels to see where images,
 * text and fills landed. Each test changes the scene, steps the engine so that the changes take
 * effect, calls Draw, and only then reads colours, since reading earlier would show the previous
 * frame. Positions are given in canvas units, 1080 x 1920 with y up, and are converted to the 540
 * x 960 picture with y down.
 */
#include "frontend/UiRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/LoadingSceneBuilder.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/FontService.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "frontend/CanvasRenderer.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlFontService.h"
#include "frontend/SpriteStore.h"
#include "tests/frontend/OffscreenFrame.h"

namespace tilefall {
namespace {

namespace fs = std::filesystem;

// Compares red, green and blue separately and ignores alpha. The engine's 0..1 floats are rounded
// to bytes, so 0.5 becomes 128, and the tolerance absorbs small rounding and blending differences.
bool Near(SDL_Color a, engine::Color b, int tolerance = 8) {
    auto ch = [](float v) { return int(v * 255.f + 0.5f); };
    return std::abs(a.r - ch(b.r)) <= tolerance && std::abs(a.g - ch(b.g)) <= tolerance &&
           std::abs(a.b - ch(b.b)) <= tolerance;
}

// A real engine scene drawn offscreen at 540 x 960 with the SDL_ttf font service installed.
class UiRendererTest : public ::testing::Test, protected OffscreenFrame {
  protected:
    void Draw() { DrawScenes(engine.scenes()); }
    // Pixel at a canvas point given with y up, as the engine places things.
    SDL_Color At(float x, float yUp) {
        // The flip turns y up into the viewport's y down: At(540, 1460) asks for canvas y 1920 -
        // 1460 = 460, which is pixel (270, 230).
        return out.PixelAt(int(canvas.viewport().PixelX(x)), int(canvas.viewport().PixelY(1920.f - yUp)));
    }
    // Keeps a picture for a person to look at, and no check reads it back. The folder comes from
    // the environment, or else from the system's temporary directory. A failed ASSERT in here
    // marks the test as failed but returns only from Save.
    void Save(const std::string& name) {
        const char* dir = std::getenv("TILEFALL_TEST_TMP");
        const fs::path folder = fs::path(dir ? dir : fs::temp_directory_path().string()) / "screens";
        fs::create_directories(folder);
        ASSERT_TRUE(out.SavePng(folder / name));
    }
    engine::GameObject* Box(const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* o = scene().CreateObject(name, parent);
        o->rect().SetSizeDelta(size);
        o->rect().SetAnchoredPosition(centre);
        return o;
    }
    // Looked up on each call, so it follows the active scene when another one is loaded.
    engine::Scene& scene() { return engine.scenes().GetActiveScene(); }

    // The OffscreenFrame base is constructed before this member and destroyed after it, so what
    // the frame sets up is there for the engine's whole life.
    engine::Engine engine;
};

TEST_F(UiRendererTest, ImagesTextsAndGroupOpacityLandWhereTheEnginePlacesThem) {
    const engine::Color red = engine::Color::Hex(0xD02020), blue = engine::Color::Hex(0x2040D0);
    // A white sheet over the whole canvas, created first so that the others are drawn over it. The
    // half-transparent box needs a known colour behind it.
    engine::GameObject* back = scene().CreateObject("Back");
    back->rect().Stretch();
    back->AddComponent<engine::Image>()->SetColor(engine::Color::White());
    // Anchored at the centre: (0, 500) is 500 units above the middle of the canvas.
    Box("Red", {0, 500}, {400, 200})->AddComponent<engine::Image>()->SetColor(red);
    engine::GameObject* faded = Box("Faded", {0, -500}, {400, 200});
    faded->AddComponent<engine::Image>()->SetColor(blue);
    // The group sits on the same object as the image, so this also checks that a group fades its
    // own object and not just children.
    faded->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* label = Box("Label", {0, 0}, {1000, 200})->AddComponent<engine::Text>();
    label->SetText("Tilefall");
    label->SetFont("bold");
    label->SetFontSize(120);
    label->SetColor(engine::Color::Black());
    engine.Step(0.02);
    Draw();
    Save("ui-basics.png");

    EXPECT_TRUE(Near(At(540, 960 + 500), red));
    // The red box reaches 200 units to each side of its centre, so 250 to the right is 50 past its
    // edge and must be white.
    EXPECT_TRUE(Near(At(540 + 250, 960 + 500), engine::Color::White()));
    // Half of blue (32, 64, 208) over white gives about (144, 160, 232).
    EXPECT_TRUE(Near(At(540, 960 - 500), engine::Color::Lerp(engine::Color::White(), blue, 0.5f)));
    int inked = 0;
    // Counts the columns that are dark in at least one of two rows near the middle. A column dark
    // in both still counts once.
    for (int x = 0; x < 540; ++x) inked += out.PixelAt(x, 480).r < 128 || out.PixelAt(x, 470).r < 128 ? 1 : 0;
    EXPECT_GT(inked, 40) << "the text's letters cross the middle of the screen";
}

TEST_F(UiRendererTest, FilledImagesFollowTheirMethodAndOrigin) {
    const engine::Color green = engine::Color::Hex(0x20A040);
    struct Case {
        engine::FillMethod method;
        int origin;
        engine::Vec2 filled, empty;  // offsets from the image centre
    };
    // Half filled, the image is split through its centre, and offsets of 100 lie halfway to the
    // edges of the 400-unit square, well away from the split. Origin 0 is left or bottom and 1 is
    // right or top. Half a turn clockwise from the top covers the right side.
    const Case cases[] = {
        {engine::FillMethod::Horizontal, 0, {-100, 0}, {100, 0}},
        {engine::FillMethod::Horizontal, 1, {100, 0}, {-100, 0}},
        {engine::FillMethod::Vertical, 0, {0, -100}, {0, 100}},
        {engine::FillMethod::Vertical, 1, {0, 100}, {0, -100}},
        {engine::FillMethod::Radial360, 2, {100, 100}, {-100, 100}},  // from the top, clockwise
    };
    engine::GameObject* o = Box("Fill", {0, 0}, {400, 400});
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor(green);
    image->SetType(engine::ImageType::Filled);
    image->SetFillAmount(0.5f);
    for (const Case& c : cases) {
        // One image serves every case, and neighbouring cases swap the filled and empty sides, so
        // a fill left over from the case before would fail the check.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        engine.Step(0.02);
        Draw();
        EXPECT_TRUE(Near(At(540 + c.filled.x, 960 + c.filled.y), green)) << int(c.method) << c.origin;
        EXPECT_FALSE(Near(At(540 + c.empty.x, 960 + c.empty.y), green)) << int(c.method) << c.origin;
    }
}

TEST_F(UiRendererTest, TheLoadingScreenFillsItsBarToTwoThirdsAndThenRests) {
    // The scene is loaded by name, so its builder has to be registered first.
    engine.scenes().Register(kLoadingSceneName, BuildLoadingScene);
    engine.scenes().LoadScene(kLoadingSceneName);
    const engine::Color bar = engine::Color::Hex(0xF2B134);
    // The bar is 640 wide, centred 560 below the middle: x 220..860 and y (up) 382..418.
    auto barAt = [&](float fraction) { return At(220 + 640 * fraction, 400); };

    engine.Step(0.02);
    EXPECT_TRUE(engine.IsBusy()) << "frames keep coming while the bar moves";
    engine.RunFor(1.0, 1.0 / 60);
    Draw();
    Save("loading-1s.png");
    // Two samples bracket the moving end of the bar: after about one second it must lie between a
    // quarter and four tenths.
    EXPECT_TRUE(Near(barAt(0.25f), bar));
    EXPECT_FALSE(Near(barAt(0.4f), bar));

    engine.RunFor(1.5, 1.0 / 60);
    Draw();
    Save("loading-2.5s.png");
    // Two thirds of 640 ends near x 647, between the samples at 604 and 668. By now about 2.5
    // seconds have passed.
    EXPECT_TRUE(Near(barAt(0.6f), bar));
    EXPECT_FALSE(Near(barAt(0.7f), bar));
    EXPECT_FALSE(engine.IsBusy()) << "a settled loading screen lets the window sleep";
    EXPECT_LT(canvas.stats().drawCalls, 10);
}

}  // namespace
}  // namespace tilefall
