/*
 * Checks the font service's surfaces by alpha, against its own renderings of the separate parts or
 * against surfaces drawn directly with SDL_ttf. Pixels are compared exactly, so a wrong face, a
 * shifted baseline or an odd run width shows up as a difference. The measuring calls are held to
 * the same sizes, so that layout and drawing agree. Except in the wrapping test, texts are
 * rendered with no width limit.
 */
#include "frontend/SdlFontService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tilefall {
namespace {

// Arabic presentation forms in display order, as the localization layer delivers them.
const std::string kSalam = "\xEF\xBB\xA1\xEF\xBB\xBC\xEF\xBA\xB3";
// The digits and both spaces belong to the Arabic run. The tests expect this text to split into
// kSalam + " 12 " and "ABC".
const std::string kMixed = kSalam + " 12 ABC";
constexpr int kPixels = 48;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Reads the top byte of a 32-bit pixel, where SDL_ttf's blended surfaces keep alpha. The pitch
// counts bytes, so the row is found on a byte pointer before the cast to Uint32. Nothing is
// clipped here: x and y must lie inside the surface.
Uint8 AlphaAt(const SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    return static_cast<Uint8>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
}

// Whether the w x h block of `part` at (px, py) equals that of `whole` at (wx, wy), alpha only.
bool SameInk(const SDL_Surface* whole, int wx, int wy, const SDL_Surface* part, int px, int py, int w,
             int h) {
    // Stops at the first difference. The block must fit in both surfaces, so callers check sizes
    // first.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (AlphaAt(whole, wx + x, wy + y) != AlphaAt(part, px + x, py + y)) return false;
    return true;
}

// Whether any pixel of rows [top, bottom) carries ink.
bool InkInRows(const SDL_Surface* s, int top, int bottom) {
    // The range is clamped to the surface, so rows past the bottom count as having no ink instead
    // of being read.
    for (int y = std::max(top, 0); y < std::min(bottom, s->h); ++y)
        for (int x = 0; x < s->w; ++x)
            if (AlphaAt(s, x, y) != 0) return true;
    return false;
}

class SdlFontServiceTest : public ::testing::Test {
  protected:
    Surface Render(const std::string& text, FontWeight weight = FontWeight::Bold) {
        return Surface(fonts.RenderWhite(text, weight, kPixels, 0, TextAlignX::Left));
    }
    // The face opened on its own, to reproduce what a single-script text looked like.
    TTF_Font* Open(const std::filesystem::path& file) {
        // The caller closes the font. A failed open gives null, which the tests assert on. Hinting
        // alters glyph pixels, so it is part of the expected look.
        TTF_Font* f = TTF_OpenFont(file.c_str(), kPixels);
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        return f;
    }

    SdlFontService fonts;
    FontFiles files = FontFiles::Locate();
};

TEST_F(SdlFontServiceTest, AMixedLineIsTheRunsRenderedAloneSideBySideOnOneBaseline) {
    ASSERT_TRUE(fonts.ok());
    const Surface mixed = Render(kMixed), arabic = Render(kSalam + " 12 "), latin = Render("ABC");
    ASSERT_TRUE(mixed && arabic && latin);
    EXPECT_EQ(mixed->w, arabic->w + latin->w);

    // Noto Sans Arabic rises higher than Noto Sans: the Latin run sits lower by the difference.
    TTF_Font* latinFace = Open(files.bold);
    TTF_Font* arabicFace = Open(files.arabicBold);
    ASSERT_TRUE(latinFace && arabicFace);
    // The run with the higher ascent starts at row 0 and the other moves down until the baselines
    // meet. With ascents of 50 for Latin and 60 for Arabic, drop is 10 and arabicDrop is 0.
    const int drop =
        std::max(TTF_FontAscent(latinFace), TTF_FontAscent(arabicFace)) - TTF_FontAscent(latinFace);
    const int arabicDrop =
        std::max(TTF_FontAscent(latinFace), TTF_FontAscent(arabicFace)) - TTF_FontAscent(arabicFace);
    // The ascents are already plain numbers, so the faces can be closed before the assertions
    // below, which leave the test on failure.
    TTF_CloseFont(latinFace);
    TTF_CloseFont(arabicFace);

    // Fatal, because SameInk would otherwise read rows below the end of the mixed surface.
    ASSERT_LE(drop + latin->h, mixed->h);
    ASSERT_LE(arabicDrop + arabic->h, mixed->h);
    EXPECT_TRUE(SameInk(mixed.get(), arabic->w, drop, latin.get(), 0, 0, latin->w, latin->h))
        << "the Latin letters are drawn with Noto Sans, not as empty boxes";
    EXPECT_TRUE(SameInk(mixed.get(), 0, arabicDrop, arabic.get(), 0, 0, arabic->w, arabic->h));
}

TEST_F(SdlFontServiceTest, MeasuredSizeOfMixedTextIsTheRenderedSize) {
    // The cases put the Arabic run first, last, between brackets and on a second line, so the
    // width of the widest line and the height of two lines are covered too.
    for (const std::string& text :
         {kMixed, "ABC " + kSalam, "(" + kSalam + ")", kMixed + "\nLevel " + kSalam}) {
        for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
            const Surface s = Render(text, weight);
            ASSERT_TRUE(s) << text;
            const TextExtent e = fonts.MeasureText(text, weight, float(kPixels));
            EXPECT_FLOAT_EQ(e.width, float(s->w)) << text;
            EXPECT_FLOAT_EQ(e.height, float(s->h)) << text;
        }
    }
    // Both ways of naming the weight, by string and by enum, must give the same width.
    EXPECT_FLOAT_EQ(fonts.Measure(kMixed, "bold", 24.f).x,
                    fonts.MeasureText(kMixed, FontWeight::Bold, 24.f).width);
}

TEST_F(SdlFontServiceTest, SingleScriptTextsRenderAsTheirFaceAlone) {
    struct Case {
        std::string text;
        std::filesystem::path face;
    };
    const Case cases[] = {
        {"TILEFALL 12", files.bold},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", files.bold},  // Russian
        {kSalam, files.arabicBold},
        {kSalam + " 12", files.arabicBold},
    };
    for (const Case& c : cases) {
        TTF_Font* face = Open(c.face);
        ASSERT_TRUE(face);
        // The surface holds its own pixels, so it stays valid after the face is closed. The size
        // and height queries need the open face and have to come before that.
        const Surface expected(TTF_RenderUTF8_Blended_Wrapped(face, c.text.c_str(), {255, 255, 255, 255}, 0));
        int w = 0, h = 0;
        TTF_SizeUTF8(face, c.text.c_str(), &w, &h);
        const float height = float(TTF_FontHeight(face));
        TTF_CloseFont(face);
        const Surface got = Render(c.text);
        ASSERT_TRUE(expected && got) << c.text;
        // Sizes must match before the pixels are compared, since SameInk walks both surfaces with
        // the width and height of one.
        ASSERT_EQ(got->w, expected->w) << c.text;
        ASSERT_EQ(got->h, expected->h) << c.text;
        EXPECT_TRUE(SameInk(got.get(), 0, 0, expected.get(), 0, 0, got->w, got->h)) << c.text;
        const TextExtent e = fonts.MeasureText(c.text, FontWeight::Bold, float(kPixels));
        EXPECT_FLOAT_EQ(e.width, float(w)) << c.text;
        EXPECT_FLOAT_EQ(e.height, height) << c.text;
    }
}

TEST_F(SdlFontServiceTest, WrappedMixedTextBreaksAtSpacesWithinTheWidth) {
    const std::string text = "ABC " + kSalam + " DEF " + kSalam + " GHI";
    // The unwrapped width sets the limit: at half of it, the five words broken at spaces are
    // expected to need at least three lines.
    const int oneLine = int(std::lround(fonts.MeasureText(text, FontWeight::Regular, float(kPixels)).width));
    const Surface wrapped(
        fonts.RenderWhite(text, FontWeight::Regular, kPixels, oneLine / 2, TextAlignX::Center));
    ASSERT_TRUE(wrapped);
    EXPECT_LE(wrapped->w, oneLine / 2);
    const int skip = int(fonts.LineSkip(FontWeight::Regular, float(kPixels)));
    // Lines start one skip apart. With a skip of 60, the first line is looked for in rows 0 to 59
    // and the third from row 120 down.
    EXPECT_GE(wrapped->h, 2 * skip);
    EXPECT_TRUE(InkInRows(wrapped.get(), 0, skip));
    EXPECT_TRUE(InkInRows(wrapped.get(), 2 * skip, wrapped->h)) << "the text runs on to a third line";
}

}  // namespace
}  // namespace tilefall
