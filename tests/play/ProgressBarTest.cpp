/*
 * Steps the level-end reward bars through a scene assembled by hand on a StackBoardRig, without
 * launching the game. `Complete` writes the outcome into the rig's LevelNumbers and drives
 * AfterGame, which leads to the ProgressBar; `RunUntilStopped` steps frames until a bar waits for
 * a press or the bars are done, and RewardMenu_button lets them go on. AfterGame and the
 * background manager share the rig's LevelNumbers, and the bars, the panel and the background
 * manager share its colours, so a reward taken in one place can be checked in the others.
 */
#include "play/ProgressBar.h"

#include <gtest/gtest.h>

#include "board/StackBoardController.h"
#include "board/StackBoardRig.h"
#include "board/StackCell.h"
#include "board/VisibleWord.h"
#include "core/UIColor.h"
#include "core/config/RemoteConfigRegistry.h"
#include "economy/CoinInfo.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "play/AfterGame.h"
#include "play/TopPanelController.h"
#include "shell/BackgroundCatalog.h"
#include "shell/BackgroundFadeController.h"
#include "shell/BackgroundList.h"
#include "shell/BackgroundManager.h"
#include "shell/ButtonManager.h"
#include "tests/support/CoinRig.h"
#include "tests/support/GameContentFixture.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {
namespace {

engine::Image* AddImage(engine::Scene& s, engine::GameObject* parent, const std::string& name) {
    return s.CreateObject(name, parent)->AddComponent<engine::Image>();
}
engine::Text* AddText(engine::Scene& s, engine::GameObject* parent, const std::string& name) {
    return s.CreateObject(name, parent)->AddComponent<engine::Text>();
}

// The level-end screen with both bars, the coin counter, the background manager with the shipped
// backgrounds, a menu button image, the top panel's level text and a stack board, in one scene.
class ProgressBarTest : public ::testing::Test {
  protected:
    ServiceSlots slots;  // first: every service slot at its default before and after
    // The order matters: built-in config is loaded before the test's help button values replace
    // part of it, and the rig must exist before `Build` fills its scene. The final step gives the
    // new components a frame before a test begins. EXPECT is used because googletest's ASSERT
    // macros cannot be used in a constructor.
    ProgressBarTest() {
        EXPECT_TRUE(LoadGameContent("English"));
        config.LoadBuiltIns();
        config.helpButton.SetData(TestHelpButtonValues(250));
        list.backgroundList = BackgroundCatalog::Load();
        board = std::make_unique<StackBoardRig>(MGrid::BoardRect{1000.f, 800.f}, &config.gameplay, 8);
        board->SetLevel({"CAT", "DOG", "SUN"}, {"CAT", "DOG", "SUN"});
        Build(board->engine().scenes().GetActiveScene());
        board->Step();
    }
    // The rig and its scene go first, while the other members still exist. By member order alone
    // `counter`, declared after `board`, would be destroyed before it.
    ~ProgressBarTest() override { board.reset(); }

    void Build(engine::Scene& s) {
        counter = BuildCoinCounter(s, &config.helpButton);
        engine::GameObject* managers = s.CreateObject("Managers");
        buttons = managers->AddComponent<ButtonManager>();
        menuImage = AddImage(s, managers, "MenuButtonFace");
        // Listed under the basic colour role, this image has to follow a theme change; the lock
        // level test compares it with btnMenuColor.
        buttons->otherImageList.push_back({"start", menuImage, colorEnum::basic});

        engine::GameObject* backgrounds = s.CreateObject("Backgrounds");
        backgroundManager = backgrounds->AddComponent<BackgroundManager>();
        backgroundManager->backgroundList_object = &list;
        backgroundManager->background_parent = backgrounds;
        backgroundManager->backgroundFadeController_script =
            backgrounds->AddComponent<BackgroundFadeController>();
        backgroundManager->uiColor = &board->colors();
        backgroundManager->colorEvent = &board->events().colorThemeChanged;
        backgroundManager->buttonManager_script = buttons;
        backgroundManager->levelNumbers = &board->numbers();

        engine::GameObject* panel = s.CreateObject("TopPanel");
        panel->SetActive(false);
        levelText = AddText(s, panel, "LevelNumber");
        topPanel = panel->AddComponent<TopPanelController>();
        topPanel->levelNumberText = levelText;
        topPanel->UIColorEvent = &board->events().colorThemeChanged;
        topPanel->uiColor = &board->colors();
        topPanel->levelHolder = &board->holder();
        panel->SetActive(true);

        engine::GameObject* screen = s.CreateObject("AfterGame");
        // Left inactive at the end of `Build`, unlike the panel: opening the screen is up to
        // `StartData`, called from `Complete`.
        screen->SetActive(false);
        afterGame = screen->AddComponent<AfterGame>();
        engine::GameObject* barsObject = s.CreateObject("Bars", screen);
        bars = barsObject->AddComponent<ProgressBar>();
        afterGame->giftProgressBar_script = bars;
        afterGame->levelNumbers = &board->numbers();
        afterGame->giftProgressBar_object = barsObject;
        bars->afterGame_script = afterGame;
        bars->backgroundManager_script = backgroundManager;
        bars->coinInfo_script = counter.coins;
        bars->uiColor = &board->colors();
        // A localization term, not the shown text; `Complete()` below resolves the same term for
        // the comparisons.
        bars->completeString_localize = "Complete!";
        bars->gift_counterText = AddText(s, barsObject, "GiftCounter");
        bars->gift_progressImage = AddImage(s, barsObject, "GiftFill");
        engine::GameObject* gift = s.CreateObject("GiftIcon", barsObject);
        gift->rect().SetAnchoredPosition({-300.f, 0.f});
        bars->gift_transform = gift;
        bars->giftImage = gift->AddComponent<engine::Image>();
        bars->background_counterText = AddText(s, barsObject, "BackgroundCounter");
        bars->background_progressImage = AddImage(s, barsObject, "BackgroundFill");
        engine::GameObject* preview = s.CreateObject("BackgroundIcon", barsObject);
        preview->rect().SetAnchoredPosition({300.f, 0.f});
        bars->background_transform = preview;
        bars->backgroundImage = preview->AddComponent<engine::Image>();
        bars->rewardMidPos_transfrom = s.CreateObject("Middle", barsObject);
        engine::GameObject* menu = s.CreateObject("RewardMenu", screen);
        bars->rewardMenu_object = menu;
        bars->rewardMenu_btnImage = AddImage(s, menu, "Collect");
        menu->SetActive(false);
        barsObject->SetActive(false);
    }

    // The level flow completed `solved`: it recorded the solving (first time or not), advanced
    // the level number and opened the screen; the screen's animation then starts the bars.
    void Complete(int solved, bool newFurthest) {
        // The numbers are written before `StartData` because AfterGame works on this same object
        // through the pointer set in `Build`.
        LevelNumbers& numbers = board->numbers();
        numbers.solvedLevelNum = solved;
        numbers.isSolvedFirstTime = newFurthest;
        numbers.levelNum_current = solved + 1;
        // A replay must not lower the furthest level: with 11 reached, solving 5 gives max(11, 6)
        // = 11.
        numbers.levelNum_last = std::max(numbers.levelNum_last, solved + 1);
        numbers.isLastLevelChanged = newFurthest;
        afterGame->StartData();
        board->Step();
        // A replay ends here, before the two calls that start the bars, so a bar object found
        // active afterwards would have been opened by `StartData`.
        if (!newFurthest) return;
        afterGame->Gift_Active();
        afterGame->Gift_startCoinBarMovement();
    }
    // Frames until the bars wait for the collect button or are done.
    AnimEnum RunUntilStopped() {
        // The 600 steps are a cap: bars that never stop make the caller's comparison fail instead
        // of hanging the test. If `isMoving` is already false no frame runs and the present state
        // is returned.
        for (int i = 0; i < 600 && bars->isMoving; i++) {
            board->Step();
            if (bars->animCondition == AnimEnum::giftWaiting ||
                bars->animCondition == AnimEnum::backgroundWaiting)
                break;
        }
        return bars->animCondition;
    }
    std::string Complete() const { return I2Helper::FromTerm("Complete!", false); }

    RemoteConfigRegistry config;
    BackgroundList list;
    std::unique_ptr<StackBoardRig> board;
    CoinCounter counter;
    ButtonManager* buttons = nullptr;
    engine::Image* menuImage = nullptr;
    BackgroundManager* backgroundManager = nullptr;
    TopPanelController* topPanel = nullptr;
    engine::Text* levelText = nullptr;
    AfterGame* afterGame = nullptr;
    ProgressBar* bars = nullptr;
};

TEST_F(ProgressBarTest, TheTenthLevelPaysTwentyCoinsOnceAndAReplayPaysNothing) {
    // 250 + 20 = 270 is reached before any press, and the two presses below must leave it there.
    Complete(10, true);
    EXPECT_EQ(bars->gift_counterText->text(), Complete());
    EXPECT_EQ(RunUntilStopped(), AnimEnum::giftWaiting);
    EXPECT_TRUE(bars->rewardMenu_object->activeSelf());
    EXPECT_EQ(counter.coins->coin_value, 270) << "paid with the level's end";
    EXPECT_EQ(engine::Preferences::Current().GetInt("coin"), 270);
    EXPECT_EQ(counter.counterText->text(), "250") << "shown when the collected coin arrives";

    bars->RewardMenu_button();
    bars->RewardMenu_button();  // a second press while the background bar runs does nothing
    EXPECT_EQ(counter.coins->coin_value, 270);
    EXPECT_EQ(engine::Preferences::Current().GetInt("coin"), 270);
    EXPECT_FALSE(bars->rewardMenu_object->activeSelf());
    EXPECT_EQ(RunUntilStopped(), AnimEnum::showNextButton);
    EXPECT_EQ(counter.coins->coin_value, 270);
    // `RunUntilStopped` ends with the bars, not with the coin's flight, so extra time is run
    // before the text is read.
    board->engine().RunFor(2.0);
    EXPECT_EQ(counter.counterText->text(), "270");

    // Replaying level 10 (not the furthest level any more): no bars, no coins.
    afterGame->Deactive();
    Complete(10, false);
    EXPECT_FALSE(afterGame->giftProgressBar_object->activeSelf());
    // Three seconds give a delayed payment the chance to show before the balance is checked.
    board->engine().RunFor(3.0);
    EXPECT_EQ(counter.coins->coin_value, 270);
}

TEST_F(ProgressBarTest, EleventhLevelStartsTheGiftBarAgainWithoutAGift) {
    // 11 is one past the gift at 10, so the text counts 11 - 10 = 1 while the fill still stands at
    // 0 and then moves to 1 / 10 = 0.1. With no gift due the bars run through without waiting for
    // a press.
    Complete(11, true);
    EXPECT_EQ(bars->gift_counterText->text(), "1 / 10");
    EXPECT_FLOAT_EQ(bars->gift_progressImage->fillAmount(), 0.f);
    EXPECT_EQ(RunUntilStopped(), AnimEnum::showNextButton);
    EXPECT_FLOAT_EQ(bars->gift_progressImage->fillAmount(), 0.1f);
    EXPECT_EQ(counter.coins->coin_value, 250);
}

TEST_F(ProgressBarTest, ReachingALockLevelUnlocksThatBackgroundAndRecolours) {
    // Entry 1 is read next, so a shorter catalogue has to stop the test here.
    ASSERT_GE(list.Count(), 2);
    const int lock = list.backgroundList[1].levelLock;
    const BackgroundInfoClass& theme = *list.backgroundList[1].script;
    // Puts a background in place first, so there is an old one to fade out later.
    backgroundManager->FirstTimeCheck();
    board->Step();

    engine::LogCapture log;
    Complete(lock, true);
    // The text starts one level short of the lock, as the bar has not moved yet, and turns to the
    // completed text once it is full. The span equals the lock itself because it is counted from
    // 0.
    EXPECT_EQ(bars->background_counterText->text(), std::to_string(lock - 1) + " / " + std::to_string(lock));
    EXPECT_EQ(bars->backgroundImage->sprite(), theme.viewImage);
    EXPECT_EQ(RunUntilStopped(), AnimEnum::backgroundWaiting);
    EXPECT_EQ(bars->background_counterText->text(), Complete());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, " ** Background is Ready **  "));
    EXPECT_EQ(bars->rewardMenu_btnImage->color(), board->colors().stackLetter_normal);
    bars->RewardMenu_button();

    // No frame runs between the press and these checks, so the index, the palette, the button and
    // the text must all change within the press itself.
    EXPECT_EQ(engine::Preferences::Current().GetInt(BackgroundManager::kIndexKey), 1);
    EXPECT_EQ(board->colors().stackLetter_normal, theme.btnGameColor);
    EXPECT_EQ(board->colors().textColor, theme.textColor);
    EXPECT_EQ(menuImage->color(), theme.btnMenuColor) << "buttons";
    EXPECT_EQ(levelText->color(), theme.textColor) << "texts";
    EXPECT_EQ(bars->animCondition, AnimEnum::showNextButton);

    // The next level's tiles take the new face colour.
    board->BuildLikeLevelStart();
    // An empty board would let the loops below pass without checking a cell.
    ASSERT_FALSE(board->board().visibleWords.empty());
    for (const VisibleWord& v : board->board().visibleWords)
        for (const StackCell* cell : v.visibleCells) EXPECT_EQ(cell->BackgroundColor(), theme.btnGameColor);

    // The old background fades out and only the new one stays.
    board->engine().RunFor(0.5);
    EXPECT_EQ(backgroundManager->gameObject().childCount(), 1u);
    EXPECT_EQ(backgroundManager->gameObject().GetChild(0)->name, "Background_" + theme.Name);
}

TEST_F(ProgressBarTest, TheSpanRunsFromThePreviousLockLevelAndTheLastBackgroundRepeats) {
    list.backgroundList.resize(3);
    list.backgroundList[0].levelLock = 0;
    list.backgroundList[1].levelLock = 5;
    list.backgroundList[2].levelLock = 12;
    // The span from lock 5 to lock 12 is 7 levels. Solving 12 makes 12 - 5 = 7 of them, shown as 6
    // until the bar has moved, hence "6 / 7".
    Complete(12, true);
    EXPECT_EQ(bars->background_counterText->text(), "6 / 7");
    EXPECT_EQ(RunUntilStopped(), AnimEnum::backgroundWaiting);
    bars->RewardMenu_button();
    EXPECT_EQ(engine::Preferences::Current().GetInt(BackgroundManager::kIndexKey), 2);

    // Beyond the last lock level the bar keeps counting in steps of the last span.
    afterGame->Deactive();
    // There is no lock after 12, so the last span of 7 is used again: 12 + 7 = 19 fills the bar,
    // which starts at 6 / 7. The index stays at 2, as there is no further background to move to.
    Complete(19, true);
    EXPECT_EQ(bars->background_counterText->text(), "6 / 7");
    EXPECT_TRUE(bars->background_transform->activeSelf()) << "the taken icon is back";
    EXPECT_EQ(RunUntilStopped(), AnimEnum::backgroundWaiting);
    EXPECT_EQ(bars->backgroundIndex, 2);
}

}  // namespace
}  // namespace tilefall::test
