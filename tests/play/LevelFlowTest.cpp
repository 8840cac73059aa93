#include <gtest/gtest.h>

#include "app/GameWorld.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "level/Level.h"
#include "play/AfterGame.h"
#include "play/TopPanelController.h"
#include "shell/ButtonManager.h"
#include "shell/StartManager.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

// The level flow in the real main scene. The stack board and the subject banner raise the
// events that end and start a level; here the test raises them where a player's moves would.
class LevelFlowTest : public GameLaunchFixture {
  protected:
    void SetUp() override {
        LaunchToMainMenu();
        buttons = FindComponent<ButtonManager>("Managers");
        Tap(Find("StartButton"));
        ASSERT_EQ(buttons->currentMenu, MenuEnum::gameStart);
        events().goToNextLevel.RegisterListener(GameEvent::Listener::Make<&LevelFlowTest::OnNext>(this));
    }
    void TearDown() override {
        events().goToNextLevel.UnRegisterListener(GameEvent::Listener::Make<&LevelFlowTest::OnNext>(this));
    }
    void OnNext() { nextRaised++; }
    static Events& events() { return GameWorld::Instance().events; }
    int PanelState() { return FindComponent<engine::Animator>("TopPanel")->GetInteger("state"); }
    void ShowWords() {
        events().createStackBoard.Raise();
        Run(0.3);
        events().showWords.Raise();
    }

    ButtonManager* buttons = nullptr;
    int nextRaised = 0;
};

TEST_F(LevelFlowTest, ThePlayButtonsAppearHalfASecondAfterTheWords) {
    ShowWords();
    EXPECT_EQ(PanelState(), 1);
    Run(0.4);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::gameStart);
    Run(0.2);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::game);
    Run(0.6);
    EXPECT_TRUE(Find("BackButton")->activeSelf());
    EXPECT_EQ(Find("Subject")->GetComponentInChildren<engine::Text>()->text(), "Pets");
    EXPECT_EQ(Find("LevelNumber")->GetComponentInChildren<engine::Text>()->text(), "Level 1");
}

TEST_F(LevelFlowTest, ACompletedLevelAdvancesTheLastLevelAndTheNextButtonStartsTheNextLevel) {
    ShowWords();
    Run(0.6);
    events().levelCompleted.Raise();
    EXPECT_EQ(buttons->currentMenu, MenuEnum::gameEnd);
    EXPECT_EQ(StartManager::levelNum_current, 2);
    EXPECT_EQ(StartManager::levelNum_last, 2);
    EXPECT_TRUE(StartManager::isLastLevelChanged);
    EXPECT_EQ(PanelState(), 2);
    EXPECT_TRUE(Find("AfterGame")->activeSelf());
    EXPECT_FALSE(Find("NextButton")->activeSelf());

    Run(3.5);  // the reward bars of a new furthest level run before the button comes in
    EXPECT_TRUE(Find("NextButton")->activeSelf());
    EXPECT_TRUE(Find("NextHalo")->activeSelf()) << "the game screen mirrors the next button";
    EXPECT_EQ(Level::Instance().levelNumber, 2) << "the next level is loaded before the press";
    auto* after = FindComponent<AfterGame>("AfterGame");
    EXPECT_EQ(after->solvedLevelNum, 1);
    EXPECT_EQ(after->buttonText->text(), "Level 2");
    Run(1.5);
    EXPECT_EQ(PanelState(), 3);

    Tap(Find("NextButton"));
    EXPECT_EQ(nextRaised, 1);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::gameStart);
    EXPECT_FALSE(Find("AfterGame")->activeSelf());
    EXPECT_EQ(PanelState(), 0);
}

TEST_F(LevelFlowTest, TheBackKeyDuringPlayReturnsToTheMainMenuAndNotOnTheLevelEndScreen) {
    ShowWords();
    Run(0.6);
    events().levelCompleted.Raise();
    engine.input().SetBackKey(true);
    Run(0.05);
    engine.input().SetBackKey(false);
    Run(0.05);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::gameEnd);
    Run(1.6);
    Tap(Find("NextButton"));
    ShowWords();
    Run(0.6);
    ASSERT_EQ(buttons->currentMenu, MenuEnum::game);
    engine.input().SetBackKey(true);
    Run(0.05);
    engine.input().SetBackKey(false);
    Run(0.05);
    EXPECT_EQ(buttons->currentMenu, MenuEnum::main);
    EXPECT_TRUE(Find("MainMenu")->activeSelf());
    EXPECT_EQ(FindComponent<engine::Text>("StartCaption")->text(), "Level 2");
    EXPECT_FALSE(app->quitRequested);
}

TEST_F(LevelFlowTest, CompletingALevelBelowTheLastOneLeavesTheLastLevel) {
    StartManager* start = FindComponent<StartManager>("Managers");
    start->LevelNumlast(5);
    start->ChooseLevel(3);
    ShowWords();
    Run(0.6);
    events().levelCompleted.Raise();
    EXPECT_EQ(StartManager::levelNum_current, 4);
    EXPECT_EQ(StartManager::levelNum_last, 5);
    EXPECT_FALSE(StartManager::isLastLevelChanged);
}

}  // namespace
}  // namespace tilefall::test
