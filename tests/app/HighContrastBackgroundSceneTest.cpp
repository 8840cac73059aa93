// The high-contrast background is open to every player: from a fresh data folder, at any progress
// (also back at the first level), its slot in the background menu shows it and a press takes it.
#include <gtest/gtest.h>

#include "app/GameWorld.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/I2Helper.h"
#include "play/ProgressBar.h"
#include "shell/BackgroundManager.h"
#include "shell/BackgroundPack.h"
#include "shell/ButtonManager.h"
#include "shell/LanguageMenu.h"
#include "shell/SingleBackground.h"
#include "tests/support/GameLaunchFixture.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

class HighContrastBackgroundSceneTest : public GameLaunchFixture {
  protected:
    TempDir dir;

    // The first start of a player whose data folder is new.
    void FirstStart() {
        GameSession::Options options;
        options.language = "English";
        options.dataDir = dir.path();
        std::string error;
        ASSERT_TRUE(session.Prepare(options, error)) << error;
        engine::Preferences::Current().SetInt(LanguageMenu::kFirstLanguageKey, 1);
        session.Launch(engine);
        ASSERT_TRUE(WaitForMenu(MenuEnum::main));
        Run(1.0);
    }
    int ContrastIndex() {
        const auto& list = world().backgrounds.backgroundList;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].Name == "Contrast") return static_cast<int>(i);
        return -1;
    }
    SingleBackground* Slot(int index) {
        auto* manager = FindComponent<BackgroundManager>("BackgroundMenu");
        if (!manager) return nullptr;
        for (BackgroundPack* pack : manager->packs)
            for (const auto& slot : pack->singBackground_list)
                if (slot && slot->slotNumber() == index + 1) return slot.get();
        return nullptr;
    }
};

TEST_F(HighContrastBackgroundSceneTest, ItIsOpenFromAFreshStartAndAtAnyProgressAndCanBeTaken) {
    FirstStart();
    const int index = ContrastIndex();
    ASSERT_GE(index, 0) << "the high-contrast background is in the list";
    EXPECT_TRUE(world().backgrounds.backgroundList[static_cast<std::size_t>(index)].alwaysOpen);
    auto* buttons = FindComponent<ButtonManager>("Managers");
    auto* manager = FindComponent<BackgroundManager>("BackgroundMenu");
    ASSERT_TRUE(buttons && manager);

    // Also for a stored progress before the first level, as after a reset.
    for (int last : {1, 0}) {
        engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", last);
        buttons->SetNextMenu(MenuEnum::background);
        Run(1.0);
        SingleBackground* slot = Slot(index);
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->isOpen) << "at level " << last;
        EXPECT_FALSE(slot->lockImage_object->activeSelf()) << "at level " << last;
        EXPECT_TRUE(manager->IsOpen(index));
        buttons->BackMenu();
        Run(0.8);
    }

    buttons->SetNextMenu(MenuEnum::background);
    Run(1.0);
    engine::LogCapture log;
    manager->SlotPressed(index / manager->backgroundPack_childCount,
                         index % manager->backgroundPack_childCount);
    Run(2.0);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "LOCKED"));
    EXPECT_EQ(engine::Preferences::Current().GetInt(BackgroundManager::kIndexKey), index);
    EXPECT_EQ(world().uiColor.textColor, engine::Color::Hex(0xFFFFFF));
    EXPECT_EQ(world().uiColor.stackLetter_normal, engine::Color::Hex(0xFFFFFF));
}

// It is never the prize the level-end bar counts towards: past the last background the bar keeps
// pointing at the last one that unlocks by level.
TEST_F(HighContrastBackgroundSceneTest, TheBackgroundBarNeverCountsTowardsIt) {
    FirstStart();
    const auto& list = world().backgrounds.backgroundList;
    auto* bar = FindComponent<ProgressBar>("RewardBars");
    ASSERT_NE(bar, nullptr);
    for (int solved : {1, 2, 50, 500}) {
        bar->nextBackground_class = {};
        bar->SetData(solved);
        EXPECT_FALSE(bar->nextBackground_class.alwaysOpen) << "after level " << solved;
        EXPECT_EQ(bar->nextBackground_class.Name, list[static_cast<std::size_t>(bar->backgroundIndex)].Name);
    }
}

}  // namespace
}  // namespace tilefall::test
