/*
 * Draws frames into an offscreen target and reads pixels back to check shapes, fills, blending,
 * text, clipping and sprites. Drawing calls go between Begin and End and use canvas units, and the
 * canvas viewport turns these into pixels. Besides the picture, the tests read the renderer's
 * counters for the last frame: texts rasterised, quads hidden, draw calls and shelves evicted. The
 * atlas tests build their own renderer with a small atlas and draw several frames to see what is
 * kept, dropped or grown.
 */
#include "frontend/CanvasRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlFontService.h"
#include "frontend/SpriteStore.h"
#include "tests/support/TempDir.h"

namespace tilefall {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kRed{220, 30, 30, 255};
constexpr SDL_Color kInk{20, 20, 40, 255};
constexpr SDL_Color kBar{0, 0, 0, 255};
// Texts of one screen in the eviction test (200 x 23 pixels each): more than half of what a
// 512-pixel atlas holds beside its masks.
constexpr int kEvictionTexts = 8;

// Compares red, green and blue only; alpha is ignored. The tolerance absorbs rounding and slight
// edge blending.
bool Near(SDL_Color a, SDL_Color b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A 540 x 960 offscreen frame: the canvas at half scale, no bars.
class CanvasRendererTest : public ::testing::Test {
  protected:
    explicit CanvasRendererTest(int w = 540, int h = 960)
        : out(w, h), canvas(out.renderer(), fonts, &sprites) {}

    // Pixel at a canvas position.
    SDL_Color At(float cx, float cy) {
        // At half scale the canvas point (300, 250) is read from pixel (150, 125).
        return out.PixelAt(int(canvas.viewport().PixelX(cx)), int(canvas.viewport().PixelY(cy)));
    }
    // Pixels of the canvas box (x, y, w, h) that are not the colour `c`.
    int CountUnlike(float x, float y, float w, float h, SDL_Color c) {
        const Viewport& v = canvas.viewport();
        int n = 0;
        for (int py = int(v.PixelY(y)); py < int(v.PixelY(y + h)); ++py)
            for (int px = int(v.PixelX(x)); px < int(v.PixelX(x + w)); ++px)
                if (!Near(out.PixelAt(px, py), c, 40)) ++n;
        return n;
    }

    // The canvas is built from the three members above it, so it must stay last: it is then
    // created after them and destroyed before them.
    OffscreenRenderer out;
    SdlFontService fonts;
    SpriteStore sprites;
    CanvasRenderer canvas;
};

TEST_F(CanvasRendererTest, SolidAndRoundedRectanglesLandWhereTheyArePlaced) {
    ASSERT_TRUE(out.ok());
    canvas.Begin(kWhite);
    canvas.Rect(Placement::Box(100, 100, 400, 300), kRed, 0.f);
    canvas.Rect(Placement::Box(100, 600, 400, 400), kRed, 120.f);
    canvas.End();

    EXPECT_TRUE(Near(At(300, 250), kRed));
    EXPECT_TRUE(Near(At(104, 104), kRed)) << "a square corner is filled";
    EXPECT_TRUE(Near(At(60, 250), kWhite));
    EXPECT_TRUE(Near(At(300, 800), kRed));
    // The corner's arc has its centre at (220, 720) and radius 120. This point lies about 161 away
    // from it and so outside the shape.
    EXPECT_TRUE(Near(At(106, 606), kWhite)) << "a rounded corner is cut off";
    // The straight part of the top edge runs from x = 220 to x = 380.
    EXPECT_TRUE(Near(At(300, 604), kRed)) << "the straight edge between corners is filled";
}

TEST_F(CanvasRendererTest, FillAmountClipsFromTheOrigin) {
    struct Case {
        FillOrigin origin;
        float filledX, filledY, emptyX, emptyY;
    };
    const Case cases[] = {
        {FillOrigin::Left, 300, 500, 700, 500},
        {FillOrigin::Right, 700, 500, 300, 500},
        {FillOrigin::Top, 500, 300, 500, 700},
        {FillOrigin::Bottom, 500, 700, 500, 300},
    };
    for (const Case& c : cases) {
        canvas.Begin(kWhite);
        // Half of the 800-unit box remains, on the side of the origin. For Left that is x from 100
        // to 500, so 300 is filled and 700 is empty.
        canvas.Rect(Placement::Box(100, 100, 800, 800), kRed, 40.f, Fill{0.5f, c.origin});
        canvas.End();
        EXPECT_TRUE(Near(At(c.filledX, c.filledY), kRed)) << int(c.origin);
        EXPECT_TRUE(Near(At(c.emptyX, c.emptyY), kWhite)) << int(c.origin);
    }
}

TEST_F(CanvasRendererTest, OpacityBlendsOverWhatIsBelow) {
    canvas.Begin(kWhite);
    canvas.Rect(Placement::Box(0, 0, 1080, 1920), SDL_Color{255, 0, 0, 128}, 0.f);
    canvas.End();
    const SDL_Color c = At(540, 960);
    EXPECT_EQ(c.r, 255);
    // White shows through the red with weight 1 - 128/255, which leaves green at about 127 while
    // red stays at 255.
    EXPECT_NEAR(c.g, 127, 3);
}

TEST_F(CanvasRendererTest, TextsOccupyPixelsInLatinAndArabicScript) {
    for (const char* text : {"TILEFALL", "\xD8\xAA\xD8\xA7\xDB\x8C\xD9\x84"}) {
        canvas.Begin(kWhite);
        canvas.Text(Placement::Box(40, 800, 1000, 200), text, TextStyle{FontWeight::Bold, 120.f}, kInk);
        canvas.End();
        EXPECT_GT(CountUnlike(40, 800, 1000, 200, kWhite), 500) << text;
        // A band 100 units below the text box must stay blank, so ink that lands far too low is
        // noticed.
        EXPECT_EQ(CountUnlike(40, 1100, 1000, 200, kWhite), 0) << text;
    }
}

// A Persian label with Latin letters and digits; TILEFALL_TEST_SHOTS names a folder to keep a PNG.
TEST_F(CanvasRendererTest, AMixedScriptLabelIsRasterisedOnceWithInkInEveryRun) {
    const std::string salam = "\xEF\xBB\xA1\xEF\xBB\xBC\xEF\xBA\xB3";
    const std::string label = salam + " 12 ABC";
    for (int frame = 0; frame < 2; ++frame) {
        canvas.Begin(kWhite);
        canvas.Text(Placement::Box(40, 800, 1000, 200), label,
                    TextStyle{FontWeight::Bold, 120.f, TextAlignX::Left}, kInk);
        canvas.End();
        // The whole label counts as one text despite its mixed scripts. The second frame draws it
        // from the atlas and rasterises nothing.
        EXPECT_EQ(canvas.stats().textsRasterised, frame == 0 ? 1 : 0);
    }
    // Left alignment starts the label at x = 40, so the measured widths tell where each run must
    // show ink and where the label ends.
    const float arabicWidth = fonts.MeasureText(salam + " 12 ", FontWeight::Bold, 120.f).width;
    const float latinWidth = fonts.MeasureText("ABC", FontWeight::Bold, 120.f).width;
    EXPECT_GT(CountUnlike(40, 800, arabicWidth, 200, kWhite), 500) << "Arabic word and digits";
    EXPECT_GT(CountUnlike(40 + arabicWidth, 800, latinWidth, 200, kWhite), 500) << "Latin letters";
    // The 4 extra units allow for soft glyph edges just past the measured width.
    EXPECT_EQ(CountUnlike(40 + arabicWidth + latinWidth + 4, 800, 200, 200, kWhite), 0);
    // With the variable unset no file is written, and the test does not depend on it otherwise.
    if (const char* dir = std::getenv("TILEFALL_TEST_SHOTS")) {
        EXPECT_TRUE(out.SavePng(std::filesystem::path(dir) / "mixed_label.png"));
    }
}

TEST_F(CanvasRendererTest, TextAlignmentMovesTheInkAcrossTheRectangle) {
    canvas.Begin(kWhite);
    canvas.Text(Placement::Box(0, 100, 1080, 150), "Left",
                TextStyle{FontWeight::Regular, 80.f, TextAlignX::Left}, kInk);
    canvas.Text(Placement::Box(0, 400, 1080, 150), "Right",
                TextStyle{FontWeight::Regular, 80.f, TextAlignX::Right}, kInk);
    canvas.End();
    EXPECT_GT(CountUnlike(0, 100, 400, 150, kWhite), 100);
    // The outer 400 units on the opposite side must be blank, so text that was centred or
    // stretched across the box would fail.
    EXPECT_EQ(CountUnlike(680, 100, 400, 150, kWhite), 0);
    EXPECT_EQ(CountUnlike(0, 400, 400, 150, kWhite), 0);
    EXPECT_GT(CountUnlike(680, 400, 400, 150, kWhite), 100);
}

// A red square under a cover drawn after it: only an opaque, square-cornered cover drawn later
// over all of it lets the square be left out; the picture shows the same either way.
TEST_F(CanvasRendererTest, OnlyWhatALaterOpaqueRectangleCoversWhollyIsLeftOut) {
    constexpr SDL_Color kBlue{30, 60, 200, 255};
    struct Case {
        const char* name;
        SDL_Color cover;
        float radius;
        bool coverFirst;
        bool clipCover;
        int hidden;
        SDL_Color seen;  // at the square's top-left corner
    };
    // The translucent result is a blend at 128/255: red 220 x 0.498 + 30 x 0.502 = 125, and
    // likewise 45 and 115. With radius 300 the cover's arc passes inside the sampled point, so the
    // red square shows there.
    const Case cases[] = {
        {"opaque cover", kBlue, 0.f, false, false, 1, kBlue},
        {"translucent cover", SDL_Color{30, 60, 200, 128}, 0.f, false, false, 0,
         SDL_Color{125, 45, 115, 255}},
        {"cover drawn before", kBlue, 0.f, true, false, 0, kRed},
        {"rounded corner over it", kBlue, 300.f, false, false, 0, kRed},
        {"cover clipped off it", kBlue, 0.f, false, true, 0, kRed},
    };
    for (const Case& c : cases) {
        canvas.Begin(kWhite);
        const Placement cover = Placement::Box(100, 100, 800, 800);
        if (c.coverFirst) canvas.Rect(cover, c.cover, c.radius);
        canvas.Rect(Placement::Box(120, 120, 200, 200), kRed, 0.f);
        // The clip starts at x = 400 while the square ends at x = 320, so what remains of the
        // cover no longer touches it.
        if (c.clipCover) canvas.SetClip(true, 400, 100, 500, 800);
        if (!c.coverFirst) canvas.Rect(cover, c.cover, c.radius);
        canvas.SetClip(false);
        canvas.End();
        EXPECT_EQ(canvas.stats().quadsHidden, c.hidden) << c.name;
        // The sample sits 4 units inside the square's corner, the part that a rounded cover leaves
        // open first.
        EXPECT_TRUE(Near(At(124, 124), c.seen)) << c.name;
    }
}

TEST_F(CanvasRendererTest, QuadsOffTheCanvasOrClippedAwayAreLeftOut) {
    canvas.Begin(kWhite);
    canvas.Rect(Placement::Box(-400, 100, 300, 300), kRed, 0.f);
    canvas.SetClip(true, 600, 600, 100, 100);
    canvas.Rect(Placement::Box(100, 100, 300, 300), kRed, 0.f);
    canvas.SetClip(false);
    canvas.Rect(Placement::Box(100, 1000, 300, 300), kRed, 0.f);
    canvas.End();
    // The first box ends at x = -100, left of the canvas, and the second lies wholly outside the
    // clip. The third is drawn after the clip is lifted, so it is not counted.
    EXPECT_EQ(canvas.stats().quadsHidden, 2);
    EXPECT_TRUE(Near(At(250, 250), kWhite));
    EXPECT_TRUE(Near(At(250, 1150), kRed));
}

// Sixty tiles, each a face, a front edge and a letter, plus a board and a title.
void DrawTileScreen(CanvasRenderer& canvas) {
    canvas.Begin(SDL_Color{240, 236, 228, 255});
    canvas.Rect(Placement::Box(40, 850, 1000, 810), SDL_Color{200, 190, 180, 255}, 32.f);
    canvas.Text(Placement::Box(0, 40, 1080, 120), "Level 12", TextStyle{FontWeight::Bold, 64.f}, kInk);
    const float cell = 120.f;
    for (int i = 0; i < 60; ++i) {
        // Eight tiles to a row: 60 tiles fill seven rows and put four in the eighth.
        const float x = 60 + (i % 8) * cell, y = 880 + (i / 8) * cell;
        // The edge goes first and is about 16 units taller than the face, so a strip of it stays
        // visible below the face.
        canvas.Rect(Placement::Box(x, y, cell, cell * 1.1339f), SDL_Color{150, 120, 90, 255}, cell * 0.16f);
        canvas.Rect(Placement::Box(x, y, cell, cell), SDL_Color{250, 230, 200, 255}, cell * 0.16f);
        // The letters start again after Z, so the sixty tiles need only 26 different texts.
        const char letter[2] = {char('A' + i % 26), 0};
        canvas.Text(Placement::Box(x, y, cell, cell), letter, TextStyle{FontWeight::Bold, cell * 0.56f},
                    kInk);
    }
    canvas.End();
}

TEST_F(CanvasRendererTest, ASixtyTileScreenTakesFewDrawCallsAndTextsAreRasterisedOnce) {
    DrawTileScreen(canvas);
    // 26 letters and the title. A repeated letter is taken from the atlas even within the first
    // frame.
    EXPECT_EQ(canvas.stats().textsRasterised, 27);
    // The screen asks for 182 shapes and texts: 60 tiles of three each, the board and the title.
    // Staying under 10 draw calls requires rectangles and letters that alternate to share batches.
    EXPECT_LT(canvas.stats().drawCalls, 10);
    DrawTileScreen(canvas);
    EXPECT_EQ(canvas.stats().textsRasterised, 0);
    EXPECT_LT(canvas.stats().drawCalls, 10);
}

TEST(CanvasRendererAtlasTest, AFullAtlasIsClearedAndRefilledWithoutLosingTheFrame) {
    OffscreenRenderer out(540, 960);
    SdlFontService fonts;
    CanvasRenderer canvas(out.renderer(), fonts, nullptr, 512);
    // Each frame draws 40 new lines, 0 to 39, then 40 to 79, then 80 to 119. Nothing can be
    // reused, so the texts of old frames keep filling the small atlas.
    for (int frame = 0; frame < 3; ++frame) {
        canvas.Begin(kWhite);
        for (int i = 0; i < 40; ++i)
            canvas.Text(Placement::Box(0, 40.f * i, 1080, 40),
                        "line number " + std::to_string(i + frame * 40), TextStyle{FontWeight::Regular, 30.f},
                        kInk);
        canvas.Rect(Placement::Box(100, 1700, 200, 200), kRed, 50.f);
        canvas.End();
    }
    EXPECT_EQ(canvas.stats().textsRasterised, 40);
    // Centre of the rounded square, canvas (200, 1800) at half scale. It is drawn after all the
    // texts of the frame.
    EXPECT_TRUE(Near(out.PixelAt(100, 900), kRed)) << "the disc masks survive a clear";
    int inked = 0;
    for (int x = 0; x < 540; ++x) inked += Near(out.PixelAt(x, int(39.5f * 20)), kWhite, 40) ? 0 : 1;
    EXPECT_GT(inked, 0) << "the last text drawn after the clear";
}

// A small first atlas grows when its texts outgrow it (here twice over for texts wider than it)
// until it holds them all: later frames rasterise nothing, and the frames drawn across the
// growth show every text and the shapes.
TEST(CanvasRendererAtlasTest, AFullAtlasGrowsBeforeItIsCleared) {
    OffscreenRenderer out(540, 960);
    SdlFontService fonts;
    // The last two arguments are the size the atlas may grow to and the size it starts with.
    CanvasRenderer canvas(out.renderer(), fonts, nullptr, 2048, 256);
    EXPECT_EQ(canvas.atlasSize(), 256);
    auto frame = [&] {
        canvas.Begin(kWhite);
        canvas.Rect(Placement::Box(100, 1700, 200, 200), kRed, 50.f);
        for (int i = 0; i < 120; ++i)  // the first 48 on the canvas
            canvas.Text(Placement::Box(0, 40.f * i, 1080, 40), "line number " + std::to_string(i),
                        TextStyle{FontWeight::Regular, 30.f}, kInk);
        canvas.End();
    };
    frame();
    // Texts placed below the canvas are rasterised as well, so all 120 press on the atlas although
    // only 48 can be seen.
    EXPECT_EQ(canvas.stats().textsRasterised, 120);
    EXPECT_GT(canvas.atlasSize(), 256);
    frame();  // what the atlas held before it last grew comes back once
    EXPECT_LT(canvas.stats().textsRasterised, 120);
    frame();
    EXPECT_EQ(canvas.stats().textsRasterised, 0) << "the grown atlas keeps every text";
    EXPECT_TRUE(Near(out.PixelAt(100, 900), kRed)) << "the disc masks came along";
    for (int i : {0, 39}) {
        int inked = 0;
        for (int x = 0; x < 540; ++x) inked += Near(out.PixelAt(x, int((i + 0.5f) * 20)), kWhite, 40) ? 0 : 1;
        EXPECT_GT(inked, 0) << "line " << i;
    }
}

// Screens that each fit the first atlas but not together: changing screens empties the shelves
// of the last screen's texts instead of growing the atlas, a screen's second frame rasterises
// nothing, and a text drawn again after its shelf was emptied shows.
TEST(CanvasRendererAtlasTest, TheLastScreensTextsMakeRoomBeforeTheAtlasGrows) {
    OffscreenRenderer out(540, 960);
    SdlFontService fonts;
    CanvasRenderer canvas(out.renderer(), fonts, nullptr, 1024, 512);
    // The name is part of each text, so no two screens share an entry in the atlas, while drawing
    // the same screen again can reuse all of them.
    auto screen = [&](char name) {
        canvas.Begin(kWhite);
        canvas.Rect(Placement::Box(100, 1700, 200, 200), kRed, 50.f);
        for (int i = 0; i < kEvictionTexts; ++i)
            canvas.Text(Placement::Box(0, 40.f * i, 400, 40),
                        std::string("screen ") + name + " line " + std::to_string(i),
                        TextStyle{FontWeight::Regular, 30.f}, kInk);
        canvas.End();
    };
    int evicted = 0;
    for (const char* names = "ABCA"; *names; ++names) {
        const char name = *names;
        screen(name);
        // True for the first three screens, which are new and must rasterise all their texts. On
        // the final A some of its old texts may have survived, so only more than zero is required.
        if (names[1])
            EXPECT_EQ(canvas.stats().textsRasterised, kEvictionTexts) << "screen " << name;
        else
            EXPECT_GT(canvas.stats().textsRasterised, 0) << "screen A's texts made room for the others";
        // Added up over the screens because the counter covers one frame, and the test does not
        // fix which change of screen causes the eviction.
        evicted += canvas.stats().shelvesEvicted;
        screen(name);
        EXPECT_EQ(canvas.stats().textsRasterised, 0) << "screen " << name << " again";
        // Drawing the same screen again must not push out its own texts.
        EXPECT_EQ(canvas.stats().shelvesEvicted, 0);
    }
    EXPECT_GT(evicted, 0);
    EXPECT_EQ(canvas.atlasSize(), 512) << "no growth for texts no screen shows any more";
    EXPECT_TRUE(Near(out.PixelAt(100, 900), kRed)) << "the disc masks stay";
    for (int i : {0, kEvictionTexts - 1}) {
        int inked = 0;
        for (int x = 0; x < 540; ++x) inked += Near(out.PixelAt(x, int((i + 0.5f) * 20)), kWhite, 40) ? 0 : 1;
        EXPECT_GT(inked, 0) << "line " << i;
    }
}

class LetterboxTest : public CanvasRendererTest {
  protected:
    // The scale is the smaller of 800/1080 and 960/1920, so 0.5. The canvas is then 540 pixels
    // wide and leaves a bar of 130 on each side.
    LetterboxTest() : CanvasRendererTest(800, 960) {}
};

TEST_F(LetterboxTest, WideOutputsGetBarsBesideTheCanvas) {
    canvas.Begin(kWhite, kBar);
    // Unclipped, the box would reach from pixel -120 to 920 and paint over both bars.
    canvas.Rect(Placement::Box(-500, 0, 2080, 1920), kRed, 0.f);  // wider than the canvas: clipped
    canvas.End();
    EXPECT_FLOAT_EQ(canvas.viewport().scale(), 0.5f);
    EXPECT_TRUE(Near(out.PixelAt(10, 480), kBar));
    EXPECT_TRUE(Near(out.PixelAt(790, 480), kBar));
    EXPECT_TRUE(Near(out.PixelAt(400, 480), kRed));
}

TEST_F(CanvasRendererTest, SpritesDrawFromSvgAndMissingOnesFallBackToTheirTint) {
    test::TempDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // store reads it.
    std::ofstream(dir.path() / "dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#2050e0"/></svg>)";
    SpriteStore store({dir.path()});
    CanvasRenderer withSprites(out.renderer(), fonts, &store);
    engine::LogCapture log;
    // Two frames, so that the counts of 1 below show each warning being given once and not again
    // for every frame.
    for (int frame = 0; frame < 2; ++frame) {
        withSprites.Begin(kWhite);
        withSprites.Sprite(Placement::Box(100, 100, 300, 300), "dot", kWhite);
        withSprites.Sprite(Placement::Box(600, 100, 300, 300), "absent", kRed);
        withSprites.Sprite(Placement::Box(100, 600, 300, 300), "../dot", kRed);
        withSprites.End();
    }
    // Pixel (125, 125) is canvas (250, 250), inside the first sprite. A white tint leaves the
    // picture's own colour unchanged.
    EXPECT_TRUE(Near(out.PixelAt(125, 125), SDL_Color{0x20, 0x50, 0xe0, 255}));
    // Canvas (750, 250), inside the sprite without a picture, which is filled with its tint.
    EXPECT_TRUE(Near(out.PixelAt(375, 125), kRed));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no picture named \"absent\""), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "refused the name \"../dot\""), 1u);
}

}  // namespace
}  // namespace tilefall
