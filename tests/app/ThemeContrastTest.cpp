// Every theme is readable as the game draws it: the real game runs headless in each background's
// theme through its screens, and every text, icon and tile or slot outline of each frame is
// checked against what the renderer paints under it (texts 4.5:1, the others 3:1), the shop's and
// the tournament's screens too. A theme changed during play must look as if the game had started
// in it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "app/DailyGiftDriver.h"
#include "app/GameContent.h"
#include "app/GameSession.h"
#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "app/PotWordFinder.h"
#include "app/ShopDriver.h"
#include "app/TournamentShots.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "board/TopSentenceController.h"
#include "board/TopWordController.h"
#include "board/TopWordLetterController.h"
#include "board/VisibleWord.h"
#include "economy/AfterShop.h"
#include "economy/CoinInfo.h"
#include "economy/DailyReward.h"
#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "level/I2Helper.h"
#include "play/Congrat.h"
#include "play/ThemeColor.h"
#include "shell/BackgroundCatalog.h"
#include "shell/BackgroundManager.h"
#include "shell/ButtonManager.h"
#include "shell/GameNameCell.h"
#include "shell/LanguageMenu.h"
#include "shell/Setting.h"
#include "tests/support/DrawnContrast.h"
#include "tests/support/GameLaunchFixture.h"
#include "tests/support/ServiceSlots.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

// Texts and letters keep a contrast of 4.5:1 against what they sit on.
TEST(ThemeContrastTest, TheBuiltInThemeIsReadable) {
    struct Pair {
        const char* what;
        engine::Color ink;
        engine::Color paper;
    };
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
    for (const Pair& p : pairs) EXPECT_GE(ContrastRatio(p.ink, p.paper), 4.5) << p.what;
}

// Every background's theme, in a left-to-right and a right-to-left language.
struct ThemeCase {
    int theme;
    std::string language;
};

std::vector<ThemeCase> EveryTheme() {
    std::vector<ThemeCase> cases;
    for (const char* language : {"English", "Arabic"})
        for (std::size_t i = 0; i < BackgroundCatalog::Load().size(); ++i)
            cases.push_back({static_cast<int>(i), language});
    return cases;
}

// The tiles and slots whose outlines must stand out: those of the boards, the game's name, the
// congratulation word and the counter's coin.
void CollectOutlines(const engine::GameObject& o, std::vector<const engine::GameObject*>& out) {
    if (!o.activeInHierarchy()) return;
    if (o.GetComponent<StackCell>() || o.GetComponent<TopWordLetterController>()) out.push_back(&o);
    // A name tile is drawn on its cell, the plate behind the name is not part of it.
    if (auto* cell = o.GetComponent<GameNameCell>(); cell && cell->backgroundImage)
        out.push_back(cell->backgroundImage->gameObject().parent());
    // The coin on the coin counter's box.
    if (auto* coins = o.GetComponent<CoinInfo>(); coins && coins->coinImgae_transform)
        out.push_back(coins->coinImgae_transform.get());
    if (auto* congrat = o.GetComponent<Congrat>())
        for (const auto& text : congrat->congratTexts)
            if (text) out.push_back(text->gameObject().parent());
    for (std::size_t i = 0; i < o.childCount(); ++i) CollectOutlines(*o.GetChild(i), out);
}

// Every outline that must stand out in the scenes drawn now.
std::vector<const engine::GameObject*> OutlinesIn(engine::Engine& engine) {
    std::vector<const engine::GameObject*> out;
    for (engine::GameObject* root : engine.scenes().GetActiveScene().rootObjects())
        CollectOutlines(*root, out);
    // The loading screen's name tiles.
    if (engine::GameObject* title = FindIn(engine, "Title"))
        for (std::size_t i = 0; i < title->childCount(); ++i) out.push_back(title->GetChild(i));
    return out;
}

// Every pair drawn now reads; failures name the theme and the screen.
void CheckDrawn(engine::Engine& engine, DrawnContrast& contrast, const ThemeCase& theme,
                const std::string& screen) {
    engine::DrawList list;
    list.Collect(engine.scenes());
    const auto pairs = contrast.Pairs(list, OutlinesIn(engine));
    EXPECT_GE(pairs.size(), 3u) << screen << " draws texts";
    for (const DrawnPair& pair : pairs)
        EXPECT_TRUE(pair.readable()) << theme.language << ", theme " << theme.theme << ", " << screen << ": "
                                     << pair.Describe();
}

DrawnContrast ShippedPictures() {
    return DrawnContrast{{GameContent::Folder() / "sprites", BackgroundCatalog::DefaultFolder()}};
}

class ThemedGameTest : public GameLaunchFixture, public ::testing::WithParamInterface<ThemeCase> {
  protected:
    // The game launched in the theme of background `background`, the player at `level`.
    void LaunchIn(int background, int level) {
        std::string error;
        ASSERT_TRUE(PrepareSession(session, GetParam().language, error)) << error;
        engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", level);
        engine::Preferences::Current().SetInt(BackgroundManager::kIndexKey, background);
        session.Launch(engine);
    }
    ButtonManager* Buttons() { return FindComponent<ButtonManager>("Managers"); }
    template <class T>
    T* AnyComponent() {
        for (engine::GameObject* root : engine.scenes().GetActiveScene().rootObjects())
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }
    void ToMainMenu() {
        ASSERT_TRUE(WaitForMenu(MenuEnum::main));
        Run(1.0);
    }
    void ToGame() {
        Tap(Find("StartButton"));
        ASSERT_TRUE(WaitForMenu(MenuEnum::game));
        Run(1.5);
    }
    StackBoardController* Board() { return FindComponent<StackBoardController>("StackBoard"); }
    // Presses along the first readable word's tiles (`count` of them, all without a count).
    void PressAlongAWord(std::size_t count = 0) {
        StackBoardController* board = Board();
        ASSERT_TRUE(board && !board->visibleWords.empty());
        const auto& cells = board->visibleWords.front().visibleCells;
        const std::size_t n = count ? std::min(count, cells.size()) : cells.size();
        for (std::size_t i = 0; i < n; ++i) {
            engine.input().SetPointer(cells[i]->center(), true);
            engine.Step(1.0 / 60);
        }
    }
    void Release() {
        engine.input().SetPointer(engine.input().mousePosition(), false);
        engine.Step(1.0 / 60);
    }
    void CheckScreen(const std::string& screen) { CheckDrawn(engine, contrast, GetParam(), screen); }

    // From the loading screen through every screen of the game to the end of a level, with `at`
    // called on each.
    void Tour(const std::function<void(const std::string&)>& at) {
        ToMainMenu();
        at("main menu");
        Tap(Find("SettingButton"));
        Run(0.8);
        at("settings");
        AnyComponent<Setting>()->Menu_Close();
        Run(0.8);
        Buttons()->SetNextMenu(MenuEnum::background);
        Run(1.0);
        at("background menu");
        Buttons()->BackMenu();
        Run(0.8);
        ToGame();
        at("play screen");
        PressAlongAWord(2);
        Run(0.3);
        at("play screen with a selection held");
        Release();
        Run(1.0);
        PressAlongAWord();
        Release();
        Run(2.5);
        at("play screen with a found word");
        ASSERT_TRUE(CompleteLevel());
        Run(3.0);
        at("level end");
    }

    DrawnContrast contrast = ShippedPictures();
};

TEST_P(ThemedGameTest, EveryTextIconAndTileStandsOutOnEveryScreen) {
    LaunchIn(GetParam().theme, 12);
    Run(0.6);
    CheckScreen("loading screen");
    Tour([this](const std::string& screen) { CheckScreen(screen); });
}

TEST_P(ThemedGameTest, FoundWordsOfASentenceLevelStandOut) {
    LaunchIn(GetParam().theme, 3);  // a level of sentences with gaps
    ToMainMenu();
    ToGame();
    PressAlongAWord();
    Release();
    Run(2.5);
    CheckScreen("sentence level with a found word");
    // The found word reads at the size of the sentence around it.
    std::vector<TopSentenceController*> pieces;
    std::vector<TopWordController*> words;
    for (engine::GameObject* root : engine.scenes().GetActiveScene().rootObjects()) {
        root->GetComponentsInChildren<TopSentenceController>(pieces);
        root->GetComponentsInChildren<TopWordController>(words);
    }
    ASSERT_FALSE(pieces.empty());
    const TopWordController* found = nullptr;
    for (const TopWordController* w : words)
        if (w->wordObject && w->wordObject->activeInHierarchy()) found = w;
    ASSERT_NE(found, nullptr);
    EXPECT_GE(found->wordText->fontSize(), 0.9f * pieces.front()->fontSize());
    EXPECT_GE(found->wordText->fontSize(), 36.f) << "at least 18 pixels on a 540-pixel-wide window";
}

TEST_P(ThemedGameTest, TheDailyGiftStandsOutClosedAndOpened) {
    LaunchIn(GetParam().theme, 12);
    DailyGiftDriver::MakeDue();
    ToMainMenu();
    ASSERT_TRUE(WaitForMenu(MenuEnum::dailyReward, 3));
    Run(0.8);
    CheckScreen("daily gift");
    auto* reward = AnyComponent<DailyReward>();
    ASSERT_NE(reward, nullptr);
    reward->draw = [](int, int hi) { return hi == 10 ? hi : hi - 1; };  // a hint: its name on its picture
    Tap(reward->giftObjects[0].get());
    Run(1.2);
    ASSERT_TRUE(reward->btnReward_object->activeInHierarchy());
    CheckScreen("daily gift opened");
}

TEST_P(ThemedGameTest, TheWordsPotMenuStandsOutEmptyAndWithAWord) {
    LaunchIn(GetParam().theme, 12);
    ToMainMenu();
    ToGame();
    Tap(Find("PotButton"));
    Run(0.5);
    ASSERT_TRUE(Find("WordsPotMenu")->activeInHierarchy());
    CheckScreen("words pot, empty");
    Tap(Find("WordsPotMenu")->FindChild("Scrim"));
    Run(0.3);
    const auto found = PotWordFinder::Find(*Board(), world().wordsPotHolder);
    ASSERT_FALSE(found.empty());
    for (StackCell* cell : found.front().cells) {
        engine.input().SetPointer(cell->center(), true);
        engine.Step(1.0 / 60);
    }
    Release();
    Run(1.5);
    Tap(Find("PotButton"));
    Run(0.5);
    CheckScreen("words pot with a word");
}

// The colours drawn now, by object path.
using ScreenColors = std::map<std::string, std::multiset<std::string>>;
ScreenColors Colors(engine::Engine& engine) {
    engine::DrawList list;
    list.Collect(engine.scenes());
    std::map<std::string, std::multiset<std::string>> out;
    for (const engine::DrawItem& item : list.items()) {
        char hex[16];
        const engine::Color& c = item.color;
        std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                      int(c.b * 255 + 0.5f), int(c.a * 255 + 0.5f));
        out[DrawnContrast::PathOf(item.graphic->gameObject())].insert(hex);
    }
    return out;
}

void ExpectSameColors(const ScreenColors& fresh, const ScreenColors& changed, const std::string& screen) {
    for (const auto& [path, colors] : fresh) {
        auto it = changed.find(path);
        if (it == changed.end()) continue;
        EXPECT_EQ(std::vector<std::string>(colors.begin(), colors.end()),
                  std::vector<std::string>(it->second.begin(), it->second.end()))
            << screen << ": " << path;
    }
}

TEST_P(ThemedGameTest, AThemeChangedInPlayLooksAsIfTheGameHadStartedInIt) {
    const int theme = GetParam().theme;
    std::map<std::string, ScreenColors> fresh;
    LaunchIn(theme, 12);
    Tour([&](const std::string& screen) { fresh[screen] = Colors(engine); });

    LaunchIn(theme == 0 ? 1 : 0, 12);
    ToMainMenu();
    AnyComponent<BackgroundManager>()->SelectedBackground_changes(theme);
    Run(2.0);
    Tour([&](const std::string& screen) { ExpectSameColors(fresh[screen], Colors(engine), screen); });
}

INSTANTIATE_TEST_SUITE_P(EveryBackground, ThemedGameTest, ::testing::ValuesIn(EveryTheme()),
                         [](const auto& info) {
                             return info.param.language + std::to_string(info.param.theme);
                         });

// The shop's screens and the tournament's, driven as the screenshot tool drives them.
class ThemedScreensTest : public ::testing::TestWithParam<ThemeCase> {
  protected:
    // The game launched in the parameter's theme, with `remote` as its remote configuration, up
    // to the main menu.
    void Launch(const std::string& remote = {}) {
        GameSession::Options options;
        options.language = GetParam().language;
        options.useDataFolder = false;
        std::string error;
        ASSERT_TRUE(game.session().Prepare(options, error)) << error;
        engine::Preferences::Current().SetInt(LanguageMenu::kFirstLanguageKey, 1);
        engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", 12);
        engine::Preferences::Current().SetInt(BackgroundManager::kIndexKey, GetParam().theme);
        platform::RemoteConfigSettings settings;
        settings.source = remote;
        game.Launch(settings);
        ASSERT_TRUE(game.RunUntil([this] { return game.InMenu(MenuEnum::main); }, 10));
        game.RunFor(1.0);
    }
    void CheckScreen(const std::string& screen) { CheckDrawn(game.engine(), contrast, GetParam(), screen); }

    ServiceSlots slots;  // first: every service slot at its default before and after
    HeadlessGame game;
    DrawnContrast contrast = ShippedPictures();
};

TEST_P(ThemedScreensTest, TheShopScreensStandOut) {
    Launch();
    ShopDriver shop(game);
    // The after-shop screen with its advert button, which shows while an advert is ready.
    if (engine::GameObject* after = game.Find("AfterShop"))
        after->GetComponent<AfterShop>()->rewardedAdReady = [] { return true; };
    ASSERT_TRUE(shop.OpenShop());
    CheckScreen("shop");
    ASSERT_TRUE(shop.ToAfterShop());
    ASSERT_TRUE(game.Find("AfterShop")->FindChild("Card")->FindChild("Advert")->activeInHierarchy());
    CheckScreen("after shop");
    game.Tap(game.Find("AfterShop")->FindChild("Card")->FindChild("Close"));
    ASSERT_TRUE(game.RunUntil([this] { return game.InMenu(MenuEnum::main); }, 3));
    game.RunFor(0.8);
    ASSERT_TRUE(shop.ShowSpecialPackage());
    CheckScreen("special package");
    ASSERT_TRUE(shop.ClosePopUps());
    ASSERT_TRUE(shop.ShowThemeOffer());
    CheckScreen("theme offer");
}

TEST_P(ThemedScreensTest, TheTournamentScreensStandOut) {
    TempDir folder;
    // A tournament that runs: the alert the main menu offers, the start screen and the ranking.
    Launch(TournamentShots::WriteRemoteConfig("tournament", folder.path().string()));
    for (const char* menu : {"newTournamentAlert", "tournamentStart", "tournament"}) {
        ASSERT_TRUE(TournamentShots::Show(game, menu)) << menu;
        CheckScreen(menu);
    }
    ASSERT_TRUE(TournamentShots::Show(game, "tournament", "info"));
    CheckScreen("tournament info");
}

TEST_P(ThemedScreensTest, TheTournamentPrizeStandsOut) {
    TempDir folder;
    Launch(TournamentShots::WriteRemoteConfig("tournamentReward", folder.path().string()));
    ASSERT_TRUE(TournamentShots::Show(game, "tournamentReward"));
    CheckScreen("tournament prize");
}

INSTANTIATE_TEST_SUITE_P(EveryBackground, ThemedScreensTest, ::testing::ValuesIn(EveryTheme()),
                         [](const auto& info) {
                             return info.param.language + std::to_string(info.param.theme);
                         });

}  // namespace
}  // namespace tilefall::test
