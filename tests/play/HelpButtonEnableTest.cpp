#include "play/HelpButtonEnable.h"

#include <gtest/gtest.h>

#include "core/config/Gameplay_RemoteConfigData.h"
#include "core/config/HelpButton_RemoteConfigData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferences.h"
#include "engine/Scene.h"
#include "play/HelpButtonManager.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {
namespace {

// One play-screen button (holder + button) and the hint manager it asks.
class HelpButtonEnableTest : public ::testing::Test {
  protected:
    ServiceSlots slots;  // first: every service slot at its default before and after
    HelpButtonEnableTest() {
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
        HelpButton_Remote values;
        values.isInstagramBtnAlwaysShow = false;
        helpButton.SetData(values);
        Gameplay_Remote g;
        g.helpWord_maxLevel = 1;
        g.tutorialLevel_instagram = 15;
        gameplay.SetData(g);
        engine::Scene& scene = engine.scenes().GetActiveScene();
        manager = scene.CreateObject("Hints")->AddComponent<HelpButtonManager>();
        manager->helpButton_data = &helpButton;
        manager->gameplay_data = &gameplay;
        manager->levelNumLast = [this] { return last; };
        manager->levelNumCurrent = [this] { return current; };
        holder = scene.CreateObject("Holder");
        button = scene.CreateObject("Button", holder);
        holder->SetActive(false);
        enable = button->AddComponent<HelpButtonEnable>();
        enable->helpButtonManager_script = manager;
    }
    // The play screen is built again: the button's component becomes active.
    bool ShownWhenScreenOpens() {
        holder->SetActive(true);
        return holder->activeSelf();
    }

    HelpButton_RemoteConfigData helpButton{"HelpButton", "helpbutton_config"};
    Gameplay_RemoteConfigData gameplay{"Gameplay", "gameplay_config"};
    int last = 1;
    int current = 1;
    engine::Engine engine;
    HelpButtonManager* manager = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* button = nullptr;
    HelpButtonEnable* enable = nullptr;
};

struct VisibilityCase {
    HelpEnum hint;
    int last;
    bool shown;
};

class HintVisibilityTest : public HelpButtonEnableTest,
                           public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(HintVisibilityTest, HintButtonsShowFromTheirTutorialLevel) {
    enable->helpConditon = GetParam().hint;
    last = GetParam().last;
    EXPECT_EQ(ShownWhenScreenOpens(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, HintVisibilityTest,
    ::testing::Values(VisibilityCase{HelpEnum::shuffle, 2, false}, VisibilityCase{HelpEnum::shuffle, 3, true},
                      VisibilityCase{HelpEnum::top, 5, false}, VisibilityCase{HelpEnum::top, 6, true},
                      VisibilityCase{HelpEnum::bottom, 8, false}, VisibilityCase{HelpEnum::bottom, 9, true}));

TEST_F(HelpButtonEnableTest, WordsPotShowsFromLevelTwoOrOnceItsTutorialUnlockedIt) {
    enable->isHelpBtn = false;
    manager->helpButtonEnable_wordsPot_script = enable;
    EXPECT_FALSE(ShownWhenScreenOpens());
    manager->BtnActivatoin_WordsPotEvent();
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(engine::Preferences::Current().GetBool(HelpButtonManager::kWordsPotKey));
    holder->SetActive(false);
    EXPECT_TRUE(ShownWhenScreenOpens()) << "the unlock is kept";

    engine::Preferences::Current().DeleteKey(HelpButtonManager::kWordsPotKey);
    holder->SetActive(false);
    last = 2;
    EXPECT_TRUE(ShownWhenScreenOpens());
}

TEST_F(HelpButtonEnableTest, SharingButtonShowsOnlyOnTheLevelOfItsEventUnlessAlwaysShown) {
    enable->helpConditon = HelpEnum::instaStory;
    manager->helpButtonEnable_instagramStory_script = enable;
    last = current = 20;
    EXPECT_FALSE(ShownWhenScreenOpens());
    manager->BtnActivation_instagramStory();
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(enable->EventRecieved_levelNum, 20);
    holder->SetActive(false);
    EXPECT_TRUE(ShownWhenScreenOpens()) << "same level";
    holder->SetActive(false);
    current = last = 21;
    EXPECT_FALSE(ShownWhenScreenOpens()) << "next level, no event";

    HelpButton_Remote always;
    always.isInstagramBtnAlwaysShow = true;
    helpButton.SetData(always);
    EXPECT_TRUE(ShownWhenScreenOpens());
    holder->SetActive(false);
    last = 14;
    EXPECT_FALSE(ShownWhenScreenOpens()) << "below the sharing tutorial level";
}

}  // namespace
}  // namespace tilefall::test
