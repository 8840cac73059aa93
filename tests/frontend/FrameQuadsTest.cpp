/*
 * Draws flat coloured quads onto an offscreen picture and checks both the pixels read back and the
 * count of pixels filled. Boxes are added in painting order, bottom first, under the clip set at
 * that moment, and Submit comes before any pixel or figure is read. The first fixture covers
 * cutting a quad around what hides it; the second draws one frame twice, with the dim blended and
 * folded, and compares the two.
 */
#include "frontend/FrameQuads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "frontend/OffscreenRenderer.h"
#include "frontend/QuadBatch.h"

namespace tilefall {
namespace {

constexpr SDL_Color kRed{220, 30, 30, 255};
constexpr SDL_Color kBlue{30, 60, 200, 255};

// Alpha is left out of the comparison, so only the visible colour counts.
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
    // The corners run clockwise from the top left, and without a texture the uv values can all
    // stay zero. Passing false for opaqueTexel stands for a texture that may have see-through
    // texels, although none is bound.
    void Box(float x0, float y0, float x1, float y1, SDL_Color c, bool opaqueTexel = true) {
        const SDL_FPoint corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        const SDL_FPoint uv[4] = {};
        quads.Add(nullptr, corners, uv, c, true, opaqueTexel);
    }

    // The declaration order matters: the batch is built from the picture's renderer and the quads
    // from both, so each member needs the ones above it.
    OffscreenRenderer out;
    QuadBatch batch;
    FrameQuads quads;
};

TEST_F(FrameQuadsTest, ABackgroundIsCutAroundAnOpaqueRectangleAboveItAndLooksTheSame) {
    Box(0, 0, 400, 400, kRed);
    Box(100, 100, 300, 250, kBlue);
    quads.Submit();
    // The blue covers 200 x 150 = 30000 pixels, so the red fills 130000 and the sum is the 160000
    // of the picture. Without the cut it would be 190000.
    EXPECT_DOUBLE_EQ(quads.pixelsFilled(), 400.0 * 400.0) << "the red is not filled under the blue";
    // The first four points lie just outside the blue's edges, whose pixels run from 100 to 299
    // across and 100 to 249 down; a cut one pixel too wide would show there.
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
        // The cases share one set of quads, so the figures must start from zero or each case would
        // add to the last.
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
    // The clip changes between two boxes of one frame. If the clip in force at Submit were used
    // for both, the red would spread to x = 250, where the test expects none.
    quads.SetClip(SDL_Rect{0, 0, 200, 400});
    Box(0, 0, 400, 400, kRed);
    quads.SetClip(SDL_Rect{0, 0, 400, 400});
    Box(300, 0, 400, 100, kBlue);
    quads.Submit();
    EXPECT_TRUE(Same(out.PixelAt(100, 200), kRed));
    EXPECT_FALSE(Same(out.PixelAt(250, 200), kRed)) << "the red stops at its clip";
    EXPECT_TRUE(Same(out.PixelAt(350, 50), kBlue));
}

// The same frame drawn with the dim blended and with it folded into what it covers.
class FoldedDimTest : public ::testing::Test {
  protected:
    struct Frame {
        OffscreenRenderer out{200, 200};
        QuadBatch batch{out.renderer()};
        FrameQuads quads{out.renderer(), batch};
    };
    // A red ground, a blue tile across the dim's edge, a translucent green box inside it, the dim
    // (black at half alpha over the left 100 columns), then a white box above the dim.
    static void Draw(Frame& f, bool fold, bool rotatedTile = false) {
        f.quads.SetCutRectangles(true);
        f.quads.SetUntexturedFills(true);
        f.quads.SetFoldDims(fold);
        f.quads.SetClip(SDL_Rect{0, 0, 200, 200});
        SDL_SetRenderDrawBlendMode(f.out.renderer(), SDL_BLENDMODE_BLEND);
        // A false rectangle flag marks the box as not cuttable while its corners stay upright, so
        // the tile lands on the same pixels in either case.
        auto box = [&](float x0, float y0, float x1, float y1, SDL_Color c, bool rectangle = true) {
            const SDL_FPoint corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            const SDL_FPoint uv[4] = {};
            f.quads.Add(nullptr, corners, uv, c, rectangle, true);
        };
        box(0, 0, 200, 200, kRed);
        box(70, 40, 130, 100, kBlue, !rotatedTile);
        box(20, 120, 80, 180, SDL_Color{40, 200, 60, 160});
        box(0, 0, 100, 200, SDL_Color{0, 0, 0, 128});
        box(10, 10, 40, 40, SDL_Color{255, 255, 255, 255});
        f.quads.Submit();
    }
    static int LargestDifference(OffscreenRenderer& a, OffscreenRenderer& b) {
        int most = 0;
        // Every third pixel each way is compared, 67 x 67 points, and the largest gap in any one
        // colour channel is returned.
        for (int y = 0; y < 200; y += 3)
            for (int x = 0; x < 200; x += 3) {
                const SDL_Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
                most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            }
        return most;
    }
};

TEST_F(FoldedDimTest, ADimFoldedIntoWhatItCoversLooksAsBlendedAndIsNotFilled) {
    Frame blended, folded;
    Draw(blended, false);
    Draw(folded, true);
    // Folding darkens the colour before it is drawn, while blending darkens the pixel afterwards,
    // so rounding may differ by a step or two.
    EXPECT_LE(LargestDifference(blended.out, folded.out), 2);
    // Darkened under the dim, untouched beside it and above it.
    EXPECT_TRUE(Same(folded.out.PixelAt(120, 70), kBlue));
    // The tile spans x from 70 to 130 and the dim ends at 100, so this point is the tile's dimmed
    // part and x = 120 its plain part.
    EXPECT_FALSE(Same(folded.out.PixelAt(80, 70), kBlue));
    EXPECT_TRUE(Same(folded.out.PixelAt(20, 20), SDL_Color{255, 255, 255, 255}));
    EXPECT_DOUBLE_EQ(blended.quads.pixelsFilled() - folded.quads.pixelsFilled(), 100.0 * 200.0)
        << "the dim's own fill is saved";
}

TEST_F(FoldedDimTest, ADimOverAQuadThatCannotBeCutIsBlendedAsItIs) {
    Frame blended, folded;
    Draw(blended, false, true);
    Draw(folded, true, true);
    // One quad that cannot be split at the dim's edge keeps the whole dim from being folded, so
    // both frames must match in area and in every sampled pixel.
    EXPECT_DOUBLE_EQ(folded.quads.pixelsFilled(), blended.quads.pixelsFilled());
    EXPECT_EQ(LargestDifference(blended.out, folded.out), 0);
}

}  // namespace
}  // namespace tilefall
