// The real game in every theme: the stored background is the one shown and its colours reach the
// screens. Each screen is also drawn to a PNG under $TILEFALL_TEST_TMP/screens for a look.
#ifdef TILEFALL_WITH_SDL
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/GameWorld.h"
#include "economy/CoinInfo.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "frontend/CanvasRenderer.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlFontService.h"
#include "frontend/SpriteStore.h"
#include "frontend/UiRenderer.h"
#include "level/I2Helper.h"
#include "play/GamePlayToastBackgroundManager.h"
#include "play/HelpButtonManager.h"
#include "play/Toast.h"
#include "shell/BackgroundManager.h"
#include "shell/BackgroundPack.h"
#include "shell/ButtonManager.h"
#include "shell/SingleBackground.h"
#include "shell/StartManager.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

// The parameter is an index into the background list. Shot uses it without a range check, so it
// may only be called once the test has asserted that the index is below Count.
class BackgroundManagerScreensTest : public GameLaunchFixture, public ::testing::WithParamInterface<int> {
  protected:
    void Shot(const std::string& screen) {
        const char* tmp = std::getenv("TILEFALL_TEST_TMP");
        // Without the variable nothing is drawn or saved, and the checks in the test run just the
        // same.
        if (!tmp) return;
        OffscreenRenderer out(540, 960);
        SdlFontService fonts;
        SpriteStore sprites;
        CanvasRenderer canvas(out.renderer(), fonts, &sprites);
        UiRenderer ui(canvas);
        engine::DrawList list;
        list.Collect(engine.scenes());
        // Clears to magenta, so an area that no widget covers stands out in the saved picture.
        canvas.Begin(SDL_Color{255, 0, 255, 255});
        ui.Render(list);
        canvas.End();
        const auto folder = std::filesystem::path(tmp) / "screens";
        std::filesystem::create_directories(folder);
        const std::string name = world().backgrounds.backgroundList[GetParam()].Name;
        // The parameter and the theme name are both part of the file name, so the runs for
        // different themes do not overwrite each other's pictures.
        out.SavePng(folder / (screen + "_" + std::to_string(GetParam()) + "_" + name + ".png"));
    }
};

TEST_P(BackgroundManagerScreensTest, TheStoredBackgroundAndItsThemeReachEveryScreen) {
    const int index = GetParam();
    Launch();
    // Both values are stored before the frames below are run, and the checks after Run expect the
    // stored index to be the background on show.
    engine::Preferences::Current().SetInt(BackgroundManager::kIndexKey, index);
    engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", 12);
    Run(3.1);
    const GameWorld& game = world();
    // The reference taken on the next line would be out of range for an index past the end, so the
    // test has to stop here.
    ASSERT_LT(index, game.backgrounds.Count());
    const BackgroundInfoClass& theme = *game.backgrounds.backgroundList[index].script;
    engine::GameObject* holder = Find("Backgrounds");
    ASSERT_NE(holder, nullptr);
    ASSERT_GE(holder->childCount(), 1u);
    // The picture is the first child of the holder, and its object name is made from the theme's
    // name, which tells which background was really built.
    EXPECT_EQ(holder->GetChild(0)->name, "Background_" + theme.Name);
    EXPECT_EQ(game.uiColor.stackLetter_normal, theme.btnGameColor);
    EXPECT_EQ(game.uiColor.textColor, theme.textColor);
    auto* coins = FindComponent<CoinInfo>("CoinCounter");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->coin_text->text(), std::to_string(coins->coin_value));
    Shot("main");

    auto* buttons = FindComponent<ButtonManager>("Managers");
    buttons->SetNextMenu(MenuEnum::background);
    Run(0.7);
    auto* manager = FindComponent<BackgroundManager>("BackgroundMenu");
    ASSERT_NE(manager, nullptr);
    // Rows hold three backgrounds, and adding 2 rounds up: 9 give 11 / 3 = 3 rows, and 10 would
    // give 4.
    EXPECT_EQ(manager->empty_count, (game.backgrounds.Count() + 2) / 3);
    // The frame that marks the selection hangs under the row of the current background. Index 7
    // belongs to row 7 / 3 = 2.
    EXPECT_EQ(manager->selectedImage_rect->parent(), manager->list_parent->GetChild(index / 3));
    EXPECT_EQ(manager->packs[0]->singBackground_list[0]->nameText->text(),
              I2Helper::FromTerm(game.backgrounds.backgroundList[0].script->nameString, false));
    // The comparison above would also pass if both texts were empty, so this makes sure that a
    // name is really shown.
    EXPECT_FALSE(manager->packs[0]->singBackground_list[0]->nameText->text().empty());
    Shot("backgrounds");
    // Leaves the menu again before the level is started, so the play screen is reached from the
    // main menu.
    buttons->BackMenu();
    Run(0.7);

    FindComponent<StartManager>("Managers")->SetLevel_last();
    Run(3.0);
    auto* hints = FindComponent<HelpButtonManager>("HintBar");
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(hints->gameObject().activeInHierarchy());
    auto* praise = FindComponent<GamePlayToastBackgroundManager>("PraiseToast");
    ASSERT_NE(praise, nullptr);
    EXPECT_EQ(praise->BGImage->color(), theme.btnGameColor);
    // The message toast is a word background in the tile colour with the letters' ink.
    auto* toast = FindComponent<Toast>("MessageToast");
    ASSERT_NE(toast, nullptr);
    toast->SetData(ToastEnum::shopDone, "");
    Run(0.3);
    // The toast's word background is made of three images, and each has to take the theme's tile
    // colour by itself.
    for (const char* part : {"Left", "Center", "Right"})
        EXPECT_EQ(Find(part)->GetComponent<engine::Image>()->color(), theme.btnGameColor) << part;
    EXPECT_EQ(toast->contentText->color(), theme.letterColor);
    Shot("game");

    // Raising the event directly brings up the end of the level without any tiles being played.
    game.events.levelCompleted.Raise();
    Run(2.0);
    Shot("end");
}

// The upper bound is not included, so this runs indices 0 to 8. A tenth background would not be
// covered until the range grows, and a list shorter than nine fails the index check.
INSTANTIATE_TEST_SUITE_P(Themes, BackgroundManagerScreensTest, ::testing::Range(0, 9));

}  // namespace
}  // namespace tilefall::test
#endif
