/*
 * Builds a small background menu by hand and drives the manager through opening, locking,
 * changing, marking and scrolling. Build makes the list and the object tree and wakes it. The
 * manager then creates rows of three slots through the two factory functions set here. A chosen
 * background travels from the slot into the preferences, the picture holder and the shared
 * colours, and the colour event passes it on to the word background. Tests set the last level
 * before Build, because the slots decide from it whether they are open.
 */
#include "shell/BackgroundManager.h"

#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "core/UIColor.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/LevelNumbers.h"
#include "shell/BackgroundCatalog.h"
#include "shell/BackgroundFadeController.h"
#include "shell/BackgroundList.h"
#include "shell/BackgroundPack.h"
#include "shell/SingleBackground.h"
#include "shell/WordBackgroundManager.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {
namespace {

// `count` backgrounds "B0".."Bn" with lock levels 0, 3, 6, ... and distinct menu colours.
std::vector<BackgroundClass> MakeList(int count) {
    std::vector<BackgroundClass> list;
    for (int i = 0; i < count; i++) {
        BackgroundInfoClass info;
        info.Name = "B" + std::to_string(i);
        info.nameString = info.Name;
        info.viewImage = "view" + std::to_string(i);
        // The red part grows by 0.05 for each entry and reaches 1.0 at entry 20, the last one of
        // the longest list used here. A longer list would go past the colour range.
        info.btnMenuColor = engine::Color(0.05f * static_cast<float>(i), 0.2f, 0.3f);
        info.btnGameColor = engine::Color(0.9f, 0.9f, 0.01f * static_cast<float>(i));
        BackgroundClass entry;
        entry.Name = info.Name;
        entry.levelLock = 3 * i;
        entry.object_pref = BackgroundCatalog::PictureTemplate("bg" + std::to_string(i), info);
        entry.script = std::make_shared<const BackgroundInfoClass>(info);
        list.push_back(entry);
    }
    return list;
}

class BackgroundManagerTest : public ::testing::Test {
  protected:
    ServiceSlots slots;  // first: every service slot at its default before and after
    void Build(int count) {
        // A new store for every Build means no background index is saved yet, so the menu starts
        // with background 0.
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
        list.backgroundList = MakeList(count);
        engine::Scene& s = engine.scenes().GetActiveScene();
        engine::GameObject* root = s.CreateObject("Main");
        // The root stays inactive while components are added and their fields filled in. They wake
        // together at SetActive(true) below, when every reference is in place.
        root->SetActive(false);
        backgrounds = s.CreateObject("Backgrounds", root);
        engine::GameObject* menu = s.CreateObject("BackgroundMenu", root);
        content = s.CreateObject("Content", menu);
        s.CreateObject("Title", content);  // a row that was there before the list
        manager = menu->AddComponent<BackgroundManager>();
        manager->backgroundList_object = &list;
        manager->background_parent = backgrounds;
        manager->backgroundFadeController_script = backgrounds->AddComponent<BackgroundFadeController>();
        manager->uiColor = &colors;
        manager->colorEvent = &colorEvent;
        manager->list_parent = content;
        manager->levelNumbers = &numbers;
        // Makes the empty holder for one row. The manager creates one for each row of the whole
        // list, while the packs with the real slots are fewer and move between these holders.
        manager->empty_pref = [](engine::GameObject& parent) {
            return parent.scene().CreateObject("Empty", &parent);
        };
        // Makes one row of slots. The manager keeps the returned pack in its packs list and gives
        // it a row number, which changes as the rows are scrolled.
        manager->backgroundPack_pref = [](engine::GameObject& parent) {
            engine::Scene& sc = parent.scene();
            engine::GameObject* row = sc.CreateObject("Pack", &parent);
            auto* pack = row->AddComponent<BackgroundPack>();
            for (int i = 0; i < 3; i++) {
                engine::GameObject* slotObject = sc.CreateObject("Slot" + std::to_string(i), row);
                // Slot i covers the part of the row from i / 3 to (i + 1) / 3, so the third slot
                // starts at 2 / 3. The marking frame is later expected to have that same left
                // anchor.
                slotObject->rect().SetAnchors({i / 3.f, 0.f}, {(i + 1) / 3.f, 1.f});
                auto* slot = slotObject->AddComponent<SingleBackground>();
                slot->nameText = sc.CreateObject("Name", slotObject)->AddComponent<engine::Text>();
                slot->backgroundImage = sc.CreateObject("Picture", slotObject)->AddComponent<engine::Image>();
                slot->lockImage_object = sc.CreateObject("Lock", slotObject);
                slot->lockText =
                    sc.CreateObject("LockText", slot->lockImage_object.get())->AddComponent<engine::Text>();
                slot->levelString = "Level";
                slot->blackSprite = "locked";
                // The order of insertion is the slot's position in the row, and the Slot helper
                // below uses it as an index.
                pack->singBackground_list.push_back(slot);
            }
            return pack;
        };
        // Created under the content like the title, so two children stand there before the rows
        // are added and the first row holder has child index 2.
        manager->selectedImage_rect = s.CreateObject("Selected", content);

        engine::GameObject* word = s.CreateObject("Word", root);
        word->rect().SetSizeDelta({500.f, 100.f});
        wordBackground = word->AddComponent<WordBackgroundManager>();
        wordBackground->leftImage = s.CreateObject("Left", word)->AddComponent<engine::Image>();
        wordBackground->centerImage = s.CreateObject("Center", word)->AddComponent<engine::Image>();
        wordBackground->rightImage = s.CreateObject("Right", word)->AddComponent<engine::Image>();
        wordBackground->uiColor = &colors;
        wordBackground->UIColorEvent = &colorEvent;

        root->SetActive(true);
        // Has to come after the tree is awake and all fields are set. The single frame that
        // follows lets the new objects run once before a test looks at them.
        manager->FirstTimeCheck();
        engine.Step(1.0 / 60);
    }
    // Finds a pack by the row it shows and not by its place in packs, because packs are reused for
    // other rows when scrolling. Returns null if no pack shows that row, and callers use the
    // result unchecked, so they may only ask for rows on show.
    SingleBackground* Slot(int row, int slot) const {
        for (BackgroundPack* p : manager->packs)
            if (p->packIndex == row) return p->singBackground_list[static_cast<std::size_t>(slot)].get();
        return nullptr;
    }
    LevelNumbers numbers;
    GameEvent colorEvent;
    UIColor colors;
    BackgroundList list;
    // Declared after the numbers, event, colours and list, so it is destroyed before them. The
    // components in its scene hold plain pointers to those objects.
    engine::Engine engine;
    engine::GameObject* backgrounds = nullptr;
    engine::GameObject* content = nullptr;
    BackgroundManager* manager = nullptr;
    WordBackgroundManager* wordBackground = nullptr;
};

// (14 + 2) / 3 gives 5 rows at child indices 2 to 6. The last row shows numbers 13 and 14, and its
// third slot would need a fifteenth background. Slot numbers count from 1 but pictures from 0, so
// number 14 shows "view13".
TEST_F(BackgroundManagerTest, FourteenBackgroundsMakeFiveRowsAndTheLastHidesItsThirdSlot) {
    numbers.levelNum_last = 50;
    Build(14);
    EXPECT_EQ(manager->empty_count, 5);
    EXPECT_EQ(manager->emptyIndex_start, 2);
    EXPECT_EQ(manager->emptyIndex_end, 6);
    ASSERT_EQ(manager->packs.size(), 5u);
    EXPECT_EQ(Slot(4, 0)->slotNumber(), 13);
    EXPECT_TRUE(Slot(4, 1)->gameObject().activeSelf());
    EXPECT_FALSE(Slot(4, 2)->gameObject().activeSelf());
    EXPECT_EQ(Slot(4, 1)->backgroundImage->sprite(), "view13");
}

TEST_F(BackgroundManagerTest, ASlotIsOpenOnceTheLastLevelPassedItsLock) {
    numbers.levelNum_last = 9;  // lock 9 (B3) is locked, 6 (B2) open
    Build(6);
    EXPECT_TRUE(Slot(0, 2)->isOpen);
    EXPECT_FALSE(Slot(1, 0)->isOpen);
    EXPECT_EQ(Slot(1, 0)->backgroundImage->sprite(), "locked");
    EXPECT_TRUE(Slot(1, 0)->lockImage_object->activeSelf());
    EXPECT_EQ(Slot(1, 0)->lockText->text(), I2Helper::FromTerm("Level", false) + " 9");

    engine::LogCapture log;
    // Row 1, slot 0 is background 3, which is locked at level 9. The press is only logged, and the
    // current index stays 0.
    manager->SlotPressed(1, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "** background is LOCKED **"));
    EXPECT_EQ(manager->currentBackground_index(), 0);

    numbers.levelNum_last = 10;  // the slot opens when the menu shows again
    // Switching the slot object off and on wakes it again, and that is when it reads the last
    // level anew.
    Slot(1, 0)->gameObject().SetActive(false);
    Slot(1, 0)->gameObject().SetActive(true);
    EXPECT_TRUE(Slot(1, 0)->isOpen);
    EXPECT_EQ(Slot(1, 0)->backgroundImage->sprite(), "view3");
}

TEST_F(BackgroundManagerTest, ChangingTheBackgroundFadesTheOldOneAndRecolours) {
    numbers.levelNum_last = 50;
    Build(6);
    EXPECT_EQ(backgrounds->childCount(), 1u);
    EXPECT_EQ(wordBackground->centerImage->color(), list.backgroundList[0].script->btnGameColor);
    // The word is 500 wide. Taking 100 for each end leaves 300 for the centre, and the right end
    // sits at 500 - 100 = 400.
    EXPECT_FLOAT_EQ(wordBackground->centerImage->rectTransform().sizeDelta().x, 300.f);
    EXPECT_FLOAT_EQ(wordBackground->rightImage->rectTransform().anchoredPosition().x, 400.f);

    manager->SlotPressed(0, 0);  // the current one: nothing at all
    engine.Step(1.0 / 60);
    EXPECT_EQ(backgrounds->childCount(), 1u);

    manager->SlotPressed(0, 1);
    manager->SelectedBackground_changes(2);  // quickly again: the first old one goes at once
    engine.Step(1.0 / 60);
    // After two changes without a frame between them, only the background left last, B1, is still
    // fading beside the new B2. B0 is already gone.
    EXPECT_EQ(backgrounds->childCount(), 2u);
    EXPECT_EQ(engine::Preferences::Current().GetInt("backgroundIndex"), 2);
    EXPECT_EQ(colors.btnMenuColor, list.backgroundList[2].script->btnMenuColor);
    EXPECT_EQ(wordBackground->centerImage->color(), list.backgroundList[2].script->btnGameColor);
    // This is longer than the fade, so the old picture has been removed and only the chosen one
    // remains.
    engine.RunFor(0.4);
    ASSERT_EQ(backgrounds->childCount(), 1u);
    EXPECT_EQ(backgrounds->GetChild(0)->name, "Background_B2");

    // The marking frame follows into the second slot of the first row when the menu opens.
    manager->gameObject().SetActive(false);
    manager->gameObject().SetActive(true);
    EXPECT_EQ(manager->selectedImage_rect->parent(), content->GetChild(2));
    EXPECT_EQ(manager->selectedImage_rect->rect().anchorMin().x, 2 / 3.f);
}

TEST_F(BackgroundManagerTest, AStoredIndexOutsideTheListShowsNoBackground) {
    engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    engine::LogCapture log;
    numbers.levelNum_last = 50;
    Build(3);
    // Has to come after Build, which installs a fresh store and would discard the index.
    engine::Preferences::Current().SetInt("backgroundIndex", 7);
    manager->CreateBackground();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "outside the background list"));
    // The one child is the picture made during Build, and the refused index adds no other.
    EXPECT_EQ(backgrounds->childCount(), 1u);
}

// Seven rows have child indices 2 to 8, and the five packs start on 2 to 6. Each step down takes
// the top pack to the row below the bottom one, so the first goes from row 0 to row 5, child 2 + 5
// = 7.
TEST_F(BackgroundManagerTest, RowsScrolledFarAwayMoveToTheOtherEnd) {
    numbers.levelNum_last = 50;
    Build(21);  // seven rows, five slot rows
    BackgroundPack* top = manager->packs[0];
    manager->BackgroundPack_goDown();
    EXPECT_EQ(top->packIndex, 5);
    EXPECT_EQ(top->gameObject().parent(), content->GetChild(7));
    EXPECT_EQ(manager->backgroundPack_curentIndex_top, 3);
    manager->BackgroundPack_goDown();
    // The bottom index reached 8, the last row, with the call before, so this one must leave
    // everything as it is.
    manager->BackgroundPack_goDown();  // already at the end
    EXPECT_EQ(manager->backgroundPack_curentIndex_bottom, 8);
    manager->BackgroundPack_goUp();
    manager->BackgroundPack_goUp();
    manager->BackgroundPack_goUp();
    EXPECT_EQ(manager->backgroundPack_curentIndex_top, 2);
    // Two steps up undo the two steps down and the third has no effect. The pack that returns to
    // row 0 must be filled with the first backgrounds again.
    EXPECT_EQ(Slot(0, 0)->slotNumber(), 1);
}

}  // namespace
}  // namespace tilefall::test
