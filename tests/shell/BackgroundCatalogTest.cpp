#include "shell/BackgroundCatalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/Log.h"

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

// Every colour the picture is painted with (fills and gradient stops).
std::vector<engine::Color> PictureColors(const std::filesystem::path& svg) {
    std::ifstream in(svg);
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    std::vector<engine::Color> out;
    const std::regex hex("(fill|stop-color)=\"#([0-9A-Fa-f]{6})\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), hex); it != std::sregex_iterator(); ++it)
        out.push_back(
            engine::Color::Hex(static_cast<std::uint32_t>(std::stoul((*it)[2].str(), nullptr, 16))));
    return out;
}

// The hint colour keeps its own value in every theme.
constexpr engine::Color kGuide = engine::Color::Hex(0x7FE0A8);

TEST(BackgroundCatalogTest, ShipsAtLeastEightBackgroundsUnlockingOverTheFirstHundredLevels) {
    engine::LogCapture log;
    const auto list = BackgroundCatalog::Load();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "background")) << "every shipped theme loads";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "background")) << "every colour is given";
    ASSERT_GE(list.size(), 8u);
    EXPECT_EQ(list.front().levelLock, 0) << "the first background is open from the start";
    std::set<std::string> names;
    for (std::size_t i = 1; i < list.size(); i++) EXPECT_GT(list[i].levelLock, list[i - 1].levelLock);
    EXPECT_LE(list.back().levelLock, 100);
    EXPECT_GE(list.back().levelLock, 75) << "spread over the first hundred levels";
    for (const auto& entry : list) {
        names.insert(entry.Name);
        ASSERT_TRUE(entry.script);
        EXPECT_TRUE(
            std::filesystem::exists(BackgroundCatalog::DefaultFolder() / (entry.script->viewImage + ".svg")))
            << entry.Name;
    }
    EXPECT_EQ(names.size(), list.size());
}

// Letters and texts keep a contrast of 4.5:1 against everything they sit on, in every theme.
TEST(BackgroundCatalogTest, EveryThemeIsReadable) {
    for (const auto& entry : BackgroundCatalog::Load()) {
        const BackgroundInfoClass& t = *entry.script;
        struct Pair {
            std::string what;
            engine::Color ink, paper;
        };
        std::vector<Pair> pairs = {
            {"letter on a tile", t.letterColor, t.btnGameColor},
            {"letter on a selected tile or slot", t.letterColor, t.btnGameColor_selected},
            {"letter on a hinted tile", t.letterColor, kGuide},
            {"caption on a menu button", t.textColor, t.btnMenuColor},
            {"text on the board", t.textColor, t.gameplayColor_Background},
            {"text on the board's top layer", t.textColor, t.gameplayColor_Foreground},
            {"text on a word holder", t.textColor, t.wordHolder_background},
        };
        const auto picture = PictureColors(BackgroundCatalog::DefaultFolder() / (t.viewImage + ".svg"));
        EXPECT_GE(picture.size(), 2u) << entry.Name;
        for (std::size_t i = 0; i < picture.size(); i++)
            pairs.push_back({"text on picture colour " + std::to_string(i), t.textColor, picture[i]});
        for (const Pair& p : pairs) EXPECT_GE(Contrast(p.ink, p.paper), 4.5) << entry.Name << ": " << p.what;
    }
}

TEST(BackgroundCatalogTest, DamagedThemesAreLeftOutWithAnError) {
    BackgroundInfoClass info;
    int lock = -1;
    std::string picture;
    engine::LogCapture log;
    EXPECT_FALSE(BackgroundCatalog::ParseTheme("{not json", "broken.json", info, lock, picture));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken.json"));
    EXPECT_TRUE(BackgroundCatalog::ParseTheme(
        R"({"Name": "X", "levelLock": 3, "viewImage": "v", "textColor": "red"})", "partial.json", info, lock,
        picture));
    EXPECT_EQ(lock, 3);
    EXPECT_EQ(picture, "v");
    EXPECT_EQ(info.textColor, engine::Color::White());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "partial.json"));
}

}  // namespace
}  // namespace tilefall::test
