#include <gtest/gtest.h>

#include <cmath>

#include "app/GameContent.h"
#include "engine/Log.h"
#include "play/ThemeColor.h"

namespace tilefall::test {
namespace {

double Channel(float c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(engine::Color c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}
double Contrast(engine::Color a, engine::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Pair {
    const char* what;
    engine::Color ink;
    engine::Color paper;
};

// Texts and letters keep a contrast of 4.5:1 against what they sit on.
TEST(ThemeContrastTest, TheBuiltInThemeIsReadable) {
    engine::LogCapture log;
    BackgroundInfoClass info;
    UIColor colors;
    ThemeExtras extras;
    GameContent::LoadTheme(info, colors, extras);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "theme")) << "the shipped theme file loads";
    const Pair pairs[] = {
        {"letter on a tile", extras.letterColor, info.btnGameColor},
        {"letter on a selected tile", extras.letterColor, info.btnGameColor_selected},
        {"letter on a hinted tile", extras.letterColor, ToEngineColor(colors.guideColor)},
        {"caption on a menu button", info.textColor, info.btnMenuColor},
        {"text on the top-board layer", info.textColor, info.gameplayColor_Foreground},
        {"text on the board layer", info.textColor, info.gameplayColor_Background},
        {"text on the background", info.textColor, extras.backgroundBottom},
        {"text on the sky", info.textColor, extras.backgroundTop},
    };
    for (const Pair& p : pairs) EXPECT_GE(Contrast(p.ink, p.paper), 4.5) << p.what;
}

}  // namespace
}  // namespace tilefall::test
