/*
 * Looks up the four Noto faces in a given folder and checks what comes back when all, one or none
 * of them are there. The last two tests pass through the font service to text measuring, which has
 * to give usable widths even without a font. Real faces are read from the installed folder, so the
 * machine needs them.
 */
#include "frontend/FontFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "frontend/SdlFontService.h"
#include "tests/support/TempDir.h"

namespace tilefall {
namespace {

namespace fs = std::filesystem;
const fs::path kNoto = "/usr/share/fonts/truetype/noto";

TEST(FontFilesTest, TheNotoFacesAreFoundWhereDebianInstallsThem) {
    engine::LogCapture log;
    const FontFiles f = FontFiles::Locate({kNoto});
    EXPECT_EQ(f.regular.filename(), "NotoSans-Regular.ttf");
    EXPECT_EQ(f.bold.filename(), "NotoSans-Bold.ttf");
    EXPECT_EQ(f.arabicRegular.filename(), "NotoSansArabic-Regular.ttf");
    EXPECT_EQ(f.arabicBold.filename(), "NotoSansArabic-Bold.ttf");
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(FontFilesTest, MissingFacesFallBackToAFoundOneWithAnErrorEach) {
    test::TempDir dir;
    // Only one of the four faces is supplied, so the other three are each replaced by it and each
    // logged, which makes three errors.
    fs::copy_file(kNoto / "NotoSans-Regular.ttf", dir.path() / "NotoSans-Regular.ttf");
    engine::LogCapture log;
    const FontFiles f = FontFiles::Locate({dir.path()});
    EXPECT_EQ(f.bold, dir.path() / "NotoSans-Regular.ttf");
    EXPECT_EQ(f.arabicBold, dir.path() / "NotoSans-Regular.ttf");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not found (install fonts-noto-core)"), 3u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NotoSans-Bold.ttf not found"));
}

TEST(FontFilesTest, WithNoFontAtAllTextsStillMeasureForLayout) {
    test::TempDir dir;
    engine::LogCapture log;
    SdlFontService fonts(FontFiles::Locate({dir.path()}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no font found"));
    EXPECT_FALSE(fonts.ok());
    EXPECT_GT(fonts.Measure("abc", "default", 40.f).x, 0.f);
    EXPECT_EQ(fonts.RenderWhite("abc", FontWeight::Regular, 20, 0, TextAlignX::Left), nullptr);
}

TEST(FontFilesTest, MeasuredWidthsGrowWithTheTextAndTheSize) {
    SdlFontService fonts;
    const float shortWidth = fonts.Measure("tile", "regular", 40.f).x;
    EXPECT_GT(fonts.Measure("tilefall", "regular", 40.f).x, shortWidth * 1.5f);
    // The tolerance is a tenth of the width at size 40, which is five percent of the doubled width
    // expected at size 80.
    EXPECT_NEAR(fonts.Measure("tile", "regular", 80.f).x, shortWidth * 2.f, shortWidth * 0.1f);
    EXPECT_GT(fonts.Measure("tile", "bold", 40.f).x, shortWidth) << "bold is wider";
    EXPECT_GT(fonts.LineHeight("regular", 40.f), 40.f);
    EXPECT_FLOAT_EQ(fonts.Measure("", "regular", 40.f).x, 0.f);
}

}  // namespace
}  // namespace tilefall
