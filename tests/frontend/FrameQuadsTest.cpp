#include "frontend/FrameQuads.h"

#include <gtest/gtest.h>

#include "frontend/OffscreenRenderer.h"
#include "frontend/QuadBatch.h"

namespace tilefall {
namespace {

constexpr SDL_Color kRed{220, 30, 30, 255};
constexpr SDL_Color kBlue{30, 60, 200, 255};

bool Same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Plain quads on a 400 x 400 offscreen picture, cut the way the window's renderer cuts them.
class FrameQuadsTest : public ::testing::Test {
  protected:
    FrameQuadsTest() : out(400, 400), batch(out.renderer()), quads(out.renderer(), batch) {
        quads.SetCutRectangles(true);
        quads.SetUntexturedFills(true);
        quads.SetClip(SDL_Rect{0, 0, 400, 400});
        SDL_SetRenderDrawBlendMode(out.renderer(), SDL_BLENDMODE_BLEND);
    }
    void Box(float x0, float y0, float x1, float y1, SDL_Color c, bool opaqueTexel = true) {
        const SDL_FPoint corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        const SDL_FPoint uv[4] = {};
        quads.Add(nullptr, corners, uv, c, true, opaqueTexel);
    }

    OffscreenRenderer out;
    QuadBatch batch;
    FrameQuads quads;
};

TEST_F(FrameQuadsTest, ABackgroundIsCutAroundAnOpaqueRectangleAboveItAndLooksTheSame) {
    Box(0, 0, 400, 400, kRed);
    Box(100, 100, 300, 250, kBlue);
    quads.Submit();
    EXPECT_DOUBLE_EQ(quads.pixelsFilled(), 400.0 * 400.0) << "the red is not filled under the blue";
    for (auto [x, y] : {std::pair{99, 150}, {300, 150}, {150, 99}, {150, 250}, {0, 0}, {399, 399}})
        EXPECT_TRUE(Same(out.PixelAt(x, y), kRed)) << x << "," << y;
    for (auto [x, y] : {std::pair{100, 100}, {299, 249}, {200, 175}})
        EXPECT_TRUE(Same(out.PixelAt(x, y), kBlue)) << x << "," << y;
}

TEST_F(FrameQuadsTest, NothingIsCutUnderATranslucentOrSampledRectangleOrOneDrawnBefore) {
    struct Case {
        const char* name;
        SDL_Color cover;
        bool opaqueTexel;
        bool coverFirst;
    };
    const Case cases[] = {
        {"translucent", SDL_Color{30, 60, 200, 200}, true, false},
        {"sampled texture", kBlue, false, false},
        {"drawn before", kBlue, true, true},
    };
    for (const Case& c : cases) {
        quads.ResetFigures();
        if (c.coverFirst) Box(100, 100, 300, 250, c.cover, c.opaqueTexel);
        Box(0, 0, 400, 400, kRed);
        if (!c.coverFirst) Box(100, 100, 300, 250, c.cover, c.opaqueTexel);
        quads.Submit();
        // Drawn before, the cover is itself wholly under the red and left out.
        EXPECT_DOUBLE_EQ(quads.pixelsFilled(), 400.0 * 400.0 + (c.coverFirst ? 0.0 : 200.0 * 150.0))
            << c.name;
        EXPECT_EQ(quads.quadsHidden(), c.coverFirst ? 1 : 0) << c.name;
    }
}

TEST_F(FrameQuadsTest, ClipRectanglesAddedLaterStillApplyToTheirOwnQuads) {
    quads.SetClip(SDL_Rect{0, 0, 200, 400});
    Box(0, 0, 400, 400, kRed);
    quads.SetClip(SDL_Rect{0, 0, 400, 400});
    Box(300, 0, 400, 100, kBlue);
    quads.Submit();
    EXPECT_TRUE(Same(out.PixelAt(100, 200), kRed));
    EXPECT_FALSE(Same(out.PixelAt(250, 200), kRed)) << "the red stops at its clip";
    EXPECT_TRUE(Same(out.PixelAt(350, 50), kBlue));
}

}  // namespace
}  // namespace tilefall
