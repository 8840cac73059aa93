/*
 * Lays out the game's name as letter tiles and checks their positions, letters and colours. The
 * scene gives a pack eight cells, each with a tile image and a letter. Layout places one cell per
 * letter, starts a new line for each word, and hides the cells it does not need. The tile colour
 * comes from the preferences, so a test that needs a certain colour stores it first.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "shell/GameNameCell.h"
#include "shell/GameNamePack.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {
namespace {

class GameNamePackTest : public ::testing::Test {
  protected:
    ServiceSlots slots;  // first: every service slot at its default before and after
    GameNamePackTest() {
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
        // The callback runs when the scene is loaded at the end of the constructor. Until then
        // pack is null and Cell must not be used.
        engine.scenes().Register("Name", [this](engine::Scene& s) {
            engine::GameObject* root = s.CreateObject("GameName");
            pack = root->AddComponent<GameNamePack>();
            for (int i = 0; i < 8; ++i) {
                engine::GameObject* o = s.CreateObject("Cell" + std::to_string(i), root);
                // Tiles are 100 wide, which is the distance between neighbouring letters in the
                // positions checked below.
                o->rect().SetSizeDelta({100, 100});
                auto* cell = o->AddComponent<GameNameCell>();
                cell->backgroundImage = o->AddComponent<engine::Image>();
                cell->alphabetText = s.CreateObject("Letter", o)->AddComponent<engine::Text>();
                pack->allGameNameCells.push_back(cell);
            }
        });
        engine.scenes().LoadScene("Name");
    }
    GameNameCell& Cell(int i) { return *pack->allGameNameCells[i]; }
    engine::Vec2 Pos(int i) { return Cell(i).rectTransform().anchoredPosition(); }

    engine::Engine engine;
    GameNamePack* pack = nullptr;
};

TEST_F(GameNamePackTest, TwoWordsMakeTwoLinesStartingAtTheSameX) {
    engine::Preferences::Current().SetString("gameNameColor", "FF0000");
    // TILE takes cells 0 to 3 and FALLS starts at cell 4. The name has nine letters for eight
    // cells, so cell 7 is the last one filled and holds the second L, at -200 + 3 * 100 = 100.
    pack->Layout("TILE FALLS", false);
    // The longer word (5 letters) is centred: its tiles run from -200 to 200.
    EXPECT_FLOAT_EQ(Pos(0).x, -200);
    EXPECT_FLOAT_EQ(Pos(4).x, -200);
    EXPECT_FLOAT_EQ(Pos(8 - 1).x, 100);
    EXPECT_FLOAT_EQ(Pos(0).y, 0);
    EXPECT_FLOAT_EQ(Pos(4).y, -95);
    EXPECT_EQ(Cell(4).alphabetText->text(), "F");
    EXPECT_FLOAT_EQ(Cell(0).backgroundImage->color().r, 1.f);
    EXPECT_FLOAT_EQ(Cell(0).backgroundImage->color().g, 0.f);
}

// Four tiles centred on zero lie at 150, 50, -50 and -150. The first letter takes the rightmost
// place, and the cells from the fifth on are switched off.
TEST_F(GameNamePackTest, RightToLeftNamesRunFromTheRightAndSpareTilesHide) {
    pack->Layout("كاشي", true);
    EXPECT_FLOAT_EQ(Pos(0).x, 150);
    EXPECT_FLOAT_EQ(Pos(3).x, -150);
    EXPECT_EQ(Cell(0).alphabetText->text(), "ك");
    EXPECT_FALSE(Cell(4).gameObject().activeSelf());
}

TEST_F(GameNamePackTest, ADamagedStoredColourFallsBackToTheDefault) {
    engine::Preferences::Current().SetString("gameNameColor", "zz");
    const engine::Color c = GameNamePack::StoredColor();
    // Text that is not a hex colour is ignored, and the blue part of the default, 0xD1 or 209 of
    // 255, comes back.
    EXPECT_NEAR(c.b, 0xD1 / 255.f, 1e-4);
}

}  // namespace
}  // namespace tilefall::test
