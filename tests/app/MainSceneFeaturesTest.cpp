// The pieces the main scene's wiring connects besides the level itself, in the real game on the
// simulated clock: the praise toast hears the board, the message toast shows what it is given,
// the coin counter bounces, a used hint's button pulses, a menu opens with its sound, and the
// menus keep clear of a notch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameWorld.h"
#include "app/ScreenTable.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "board/VisibleWord.h"
#include "core/IgnoreSafeArea.h"
#include "economy/CoinInfo.h"
#include "engine/Animator.h"
#include "engine/AudioOutput.h"
#include "engine/GameObject.h"
#include "engine/HeadlessAppServices.h"
#include "engine/Log.h"
#include "engine/NullAudioOutput.h"
#include "engine/Preferences.h"
#include "engine/SqlitePreferences.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "play/HelpButtonManager.h"
#include "play/ImageToastManager.h"
#include "play/Toast.h"
#include "shell/ButtonManager.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/GameLaunchFixture.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

// Plays the whole game on stepped time and checks what reaches the player around the board:
// toasts, coins, hints, menus, sounds and safe-area layout. A test first goes through ToMainMenu
// or ToGame, which launch the game, store the reached level and wait for the menu; then it taps
// objects found by name, steps time with Run and reads component state. FindAWord drags a real
// word over the board, and Played counts recorded voices of a clip. Because animations, fades and
// toasts depend on elapsed time, the lengths and order of the Run calls matter.
class MainSceneFeaturesTest : public GameLaunchFixture {
  protected:
    // The main menu of a player who has reached `level`.
    void ToMainMenu(int level = 1) {
        Launch();
        // The key starts with the prefix that I2Helper gives, so the level is stored only after
        // Launch, and before time runs on to the menu.
        engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", level);
        Run(3.1);
        ASSERT_TRUE(WaitForMenu(MenuEnum::main));
    }
    void ToGame(int level) {
        ToMainMenu(level);
        Tap(Find("StartButton"));
        ASSERT_TRUE(WaitForMenu(MenuEnum::game));
        Run(0.6);
    }
    // Drags the first readable word of the stack board and releases it.
    void FindAWord() {
        auto* board = FindComponent<StackBoardController>("StackBoard");
        // A fatal assertion in a helper returns from the helper only, so the calling test still
        // continues with its next line.
        ASSERT_NE(board, nullptr);
        ASSERT_FALSE(board->visibleWords.empty());
        std::vector<engine::Vec2> points;
        for (const StackCell* cell : board->visibleWords.front().visibleCells)
            points.push_back(cell->center());
        for (const engine::Vec2& p : points) {
            // One frame per cell lets the board see the pointer on every cell in turn; setting all
            // points before a single step would leave just the last one.
            engine.input().SetPointer(p, true);
            engine.Step(1.0 / 60);
        }
        // The release is at the last cell and gets a frame of its own, so the drag ends on the
        // full word.
        engine.input().SetPointer(points.back(), false);
        engine.Step(1.0 / 60);
    }
    static int Played(const std::string& clip) {
        auto* out = dynamic_cast<engine::NullAudioOutput*>(&engine::AudioOutput::Current());
        // The value -1 means that another audio output is in use, which keeps it apart from a clip
        // that was played 0 times.
        if (!out) return -1;
        return static_cast<int>(std::count_if(out->voices().begin(), out->voices().end(),
                                              [&](const auto& v) { return v.clip == clip; }));
    }
};

TEST_F(MainSceneFeaturesTest, AFoundWordCanBringThePraiseToastWithATextOfTheSheet) {
    ToGame(12);  // a level of five words
    auto* praise = FindComponent<ImageToastManager>("PraiseToast");
    ASSERT_NE(praise, nullptr);
    // A fixed roll of 0 takes chance out of whether the praise appears.
    praise->randomPercent = [] { return 0; };
    engine::GameObject* toast = praise->toastObject;
    EXPECT_FALSE(toast->activeSelf());
    FindAWord();
    Run(0.2);
    ASSERT_TRUE(toast->activeSelf());
    const std::string text = toast->GetComponentInChildren<engine::Text>()->text();
    bool fromSheet = false;
    // Which of the six praises comes is left open, so a match with any of Praise1 to Praise6 is
    // enough.
    for (int i = 1; i <= 6; ++i)
        fromSheet |= text == I2Helper::FromTerm("ToastSheet/Praise" + std::to_string(i), false);
    EXPECT_TRUE(fromSheet) << text;
    Run(1.5);
    EXPECT_FALSE(toast->activeSelf()) << "the praise floats away";
}

TEST_F(MainSceneFeaturesTest, TheMessageToastShowsItsKindsTextOverAnyScreenForFiveSeconds) {
    ToMainMenu();
    auto* toast = FindComponent<Toast>("MessageToast");
    ASSERT_NE(toast, nullptr);
    toast->SetData(ToastEnum::dailyGameLock, "15");
    // The checks lie on both sides of the five seconds: 0.3 + 4.0 = 4.3 still shows the toast, and
    // one more second makes 5.3, when it is gone. The frames a tap may take have to fit in the gap
    // of 0.7.
    Run(0.3);
    EXPECT_TRUE(toast->toastObject->activeInHierarchy());
    EXPECT_EQ(toast->contentText->text(), "Unlocks at level 15");
    Tap(Find("SettingButton"));
    Run(4.0);
    EXPECT_TRUE(toast->toastObject->activeInHierarchy()) << "a change of menu does not hide it";
    Run(1.0);
    EXPECT_FALSE(toast->toastObject->activeInHierarchy());
}

TEST_F(MainSceneFeaturesTest, ANoticeStaysUpWhileProgressCannotBeSavedAndGoesWhenItCan) {
    ToMainMenu();
    TempDir dir;
    auto store = engine::SqlitePreferences::Open(dir.path() / "prefs.db");
    // The store is replaced after the menu is up, so the running game has to notice the failing
    // state of the new one.
    engine::Preferences::SetCurrent(store);
    auto* toast = FindComponent<Toast>("MessageToast");
    ASSERT_NE(toast, nullptr);
    Run(0.5);
    EXPECT_FALSE(toast->toastObject->activeInHierarchy()) << "nothing to tell while writes work";
    {
        // The limit lasts only for this block. It must be gone before Retry below, or that write
        // would fail as well.
        FileSizeLimit full(0);
        store->SetInt("coin", 300);
    }
    ASSERT_TRUE(store->WritesFailing());
    // Capture starts after the failed write, so the one warning counted comes from the running
    // game. The count of exactly 1 also shows that it is not repeated every frame.
    engine::LogCapture log;
    Run(0.3);
    ASSERT_TRUE(toast->toastObject->activeInHierarchy());
    EXPECT_EQ(toast->currentToast, ToastEnum::saveFailing);
    EXPECT_EQ(toast->contentText->text(), "Progress can't be saved: free up space or allow storage");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Progress cannot be saved"), 1u);
    // This replaces the notice for a while; after 30 seconds the current toast must be saveFailing
    // again, not shopDone.
    toast->SetData(ToastEnum::shopDone, "");  // another message comes and goes
    Run(30.0);
    EXPECT_TRUE(toast->toastObject->activeInHierarchy()) << "it stays while writes fail";
    EXPECT_EQ(toast->currentToast, ToastEnum::saveFailing);

    ASSERT_TRUE(store->Retry());  // space is back
    Run(0.3);
    EXPECT_FALSE(toast->toastObject->activeInHierarchy());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Progress is saved again"));
    // A second store opened on the same file reads 300, so the value set while writes failed was
    // kept and reached the disk on the retry.
    EXPECT_EQ(engine::SqlitePreferences::Open(dir.path() / "prefs.db")->GetInt("coin"), 300);
}

TEST_F(MainSceneFeaturesTest, TheCoinCounterBouncesWhenItChanges) {
    ToMainMenu();
    auto* coins = FindComponent<CoinInfo>("CoinCounter");
    ASSERT_NE(coins, nullptr);
    engine::Animator* bounce = coins->coinAnimator.get();
    ASSERT_NE(bounce, nullptr);
    EXPECT_TRUE(bounce->IsInState("CoinUI_idle"));
    coins->Coin_ChangeInstant(10);
    // No frame has run since the change, so the bounce state must be entered within the call
    // itself.
    EXPECT_TRUE(bounce->IsInState("CoinUI_bounce"));
    Run(0.1);
    // The box is measured in the middle of the bounce, 0.1 seconds in; by 0.6 seconds it must be
    // back at scale 1 exactly, with no growth left over.
    EXPECT_GT(Find("Box")->rect().localScale().x, 1.05f);
    Run(0.5);
    EXPECT_TRUE(bounce->IsInState("CoinUI_idle"));
    EXPECT_FLOAT_EQ(Find("Box")->rect().localScale().x, 1.f);
}

TEST_F(MainSceneFeaturesTest, TheCoinCounterBouncesOnEveryArrivalOfFlyingCoins) {
    ToMainMenu();
    auto* coins = FindComponent<CoinInfo>("CoinCounter");
    engine::Animator* bounce = coins->coinAnimator.get();
    Run(0.5);
    for (int flight = 1; flight <= 2; ++flight) {
        coins->Coin_IncreaseSplash({540, 960}, 20);
        // The player starts with 250 coins: the first flight shows 250 and then 270, the second
        // 270 and then 290.
        EXPECT_EQ(coins->coin_text->text(), std::to_string(250 + 20 * (flight - 1)))
            << "not before it arrives";
        EXPECT_TRUE(bounce->IsInState("CoinUI_idle"));
        bool bounced = false;
        // The wait is at most 120 frames, or 2 seconds, and stops at the first frame of the
        // bounce, so the amount is read just at the arrival.
        for (int frame = 0; frame < 120 && !bounced; ++frame) {
            engine.Step(1.0 / 60);
            bounced = bounce->IsInState("CoinUI_bounce");
        }
        EXPECT_TRUE(bounced) << "flight " << flight;
        EXPECT_EQ(coins->coin_text->text(), std::to_string(250 + 20 * flight));
        // Lets the bounce finish; otherwise the idle check at the start of the next flight would
        // fail.
        Run(0.5);
    }
}

TEST_F(MainSceneFeaturesTest, TheCoinCounterIsTheCoinBarButtonOfTheMenusThatShowIt) {
    ToMainMenu();
    engine::GameObject* coinButton = Find("CoinButton");
    ASSERT_NE(coinButton, nullptr);
    EXPECT_TRUE(coinButton->activeSelf());
    Tap(Find("SettingButton"));
    Run(0.6);
    EXPECT_EQ(FindComponent<ButtonManager>("Managers")->currentMenu, MenuEnum::setting);
    EXPECT_TRUE(coinButton->activeSelf()) << "the settings menu shows the coin button";
    EXPECT_FALSE(Find("StartButton")->activeSelf());
    Tap(Find("Close"));
    Run(0.6);
    // The press opens the shop, which shows the coin button too; leaving it leads to the
    // after-shop screen and from there back to the menu the shop was opened from.
    Tap(coinButton);
    Run(0.6);
    EXPECT_EQ(FindComponent<ButtonManager>("Managers")->currentMenu, MenuEnum::shop);
    EXPECT_TRUE(Find("Shop")->activeSelf());
    EXPECT_TRUE(coinButton->activeSelf());
    Tap(Find("BackButton"));
    Run(0.6);
    EXPECT_EQ(FindComponent<ButtonManager>("Managers")->currentMenu, MenuEnum::afterShop);
    // The settings have a Close too, so this one is reached through the card of its own screen.
    Tap(Find("AfterShop")->FindChild("Card")->FindChild("Close"));
    Run(0.6);
    EXPECT_EQ(FindComponent<ButtonManager>("Managers")->currentMenu, MenuEnum::main);
    EXPECT_TRUE(Find("MainMenu")->activeSelf());
}

TEST_F(MainSceneFeaturesTest, TheSettingsLinkButtonsShowOnlyWithAWebAddressAndOpenIt) {
    // This local app hides the fixture's app of the same name; its openedUrls records the links in
    // place of a browser.
    auto app = std::make_shared<engine::HeadlessAppServices>();
    ToMainMenu();
    engine::AppServices::Set(app);
    Tap(Find("SettingButton"));
    Run(0.6);
    EXPECT_FALSE(Find("SocialPage")->activeSelf()) << "no link is built in";
    EXPECT_FALSE(Find("HomePage")->activeSelf());
    Tap(Find("Close"));
    Run(0.6);

    // The links change while the settings are closed, and the buttons are looked at after the menu
    // opens again.
    world().config.helpButton.UpdateFromText(R"({"instagramLink": "https://example.org/tilefall"})");
    // The text contains a bracket followed by a quote, which would end a plain raw string early,
    // hence the delimiter j.
    world().config.storeInfo.UpdateFromText(R"j({"homePageLink": "javascript:alert(1)"})j");
    Tap(Find("SettingButton"));
    Run(0.6);
    ASSERT_TRUE(Find("SocialPage")->activeSelf());
    EXPECT_FALSE(Find("HomePage")->activeSelf()) << "only http(s) links";
    Tap(Find("SocialPage"));
    // Comparing the whole list shows that the tap opened this link once and nothing else.
    EXPECT_EQ(app->openedUrls, (std::vector<std::string>{"https://example.org/tilefall"}));
}

TEST_F(MainSceneFeaturesTest, EveryMenuOpensAScreenWithAWayBackOrIsRefusedWithoutChange) {
    for (const MenuEnum from : {MenuEnum::main, MenuEnum::game}) {
        for (int m = 0; m < kMenuCount; ++m) {
            // The cast relies on the menu values running from 0 to kMenuCount - 1 without gaps.
            const auto menu = static_cast<MenuEnum>(m);
            // The game is launched anew for every pair of menus, so no case depends on where the
            // one before it ended.
            if (from == MenuEnum::main)
                ToMainMenu(12);
            else
                ToGame(12);
            auto* buttons = FindComponent<ButtonManager>("Managers");
            const MenuEnum before = buttons->currentMenu;
            // Created after the launch, so an error found in it belongs to the request below.
            engine::LogCapture log;
            buttons->SetNextMenu(menu);
            Run(0.6);
            const ScreenRow& row = ScreenTable::Row(menu);
            SCOPED_TRACE(std::string(MenuName(menu)) + " from " + std::string(MenuName(from)));
            // A menu without a screen object in the table must be refused: an error names it and
            // the current menu stays. For the others the checks go on with the screen that is
            // really shown.
            if (!row.object) {
                EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(MenuName(menu))));
                EXPECT_EQ(buttons->currentMenu, before);
                continue;
            }
            // The game screen may move on by itself (gameStart starts a level).
            const MenuEnum shown = buttons->currentMenu;
            const MenuClass* entry = buttons->FindMenu(shown);
            ASSERT_NE(entry, nullptr);
            EXPECT_TRUE(entry->menu_object->activeInHierarchy()) << "its screen shows";
            // The lucky wheel's way on is its own button: spin, collect, then it leads back.
            if (shown == MenuEnum::luckyWheel && !Find("BackButton")->activeSelf()) {
                // Up to three presses with 6 seconds after each leave time for the spin and the
                // collecting; the loop ends as soon as the wheel's menu is left.
                for (int press = 0; press < 3 && buttons->currentMenu == shown; ++press) {
                    Tap(Find("SpinButton"));
                    Run(6.0);
                }
                EXPECT_NE(buttons->currentMenu, shown);
                continue;
            }
            // A way back: the back button shown, the level's own next button, or the main menu.
            const bool backShown = Find("BackButton")->activeSelf();
            // These four menus pass without the shared back button; any other menu reached here
            // has to show it.
            const bool way = backShown || shown == MenuEnum::main || shown == MenuEnum::gameStart ||
                             shown == MenuEnum::gameEnd || shown == MenuEnum::setting;
            EXPECT_TRUE(way);
            if (backShown) {
                Tap(Find("BackButton"));
                Run(0.6);
                // A visible button is not enough: pressing it must really leave the menu.
                EXPECT_NE(buttons->currentMenu, shown);
            }
        }
    }
}

TEST_F(MainSceneFeaturesTest, AHintThePlayerCannotAffordOpensTheShop) {
    ToGame(12);
    // The stored coins and the counter's own coin_value are both set to 0, since the counter is
    // already running when the test changes them.
    engine::Preferences::Current().SetInt(CoinInfo::kCoinKey, 0);
    auto* hints = FindComponent<HelpButtonManager>("HintBar");
    ASSERT_NE(hints, nullptr);
    // With this count at 0 as well, the tap has to be paid for in coins, and there are none.
    hints->helpShuffle_count(0);
    auto* coins = FindComponent<CoinInfo>("CoinCounter");
    coins->coin_value = 0;
    auto* toast = FindComponent<Toast>("MessageToast");
    Tap(Find("HintMix"));
    Run(0.3);
    EXPECT_EQ(FindComponent<ButtonManager>("Managers")->currentMenu, MenuEnum::shop);
    EXPECT_FALSE(toast->toastObject->activeInHierarchy()) << "the shop answers, not the toast";
    EXPECT_EQ(coins->coin_value, 0) << "nothing was paid";
    EXPECT_TRUE(Find("BackButton")->activeSelf());
}

TEST_F(MainSceneFeaturesTest, ATapOnTheSettingsCloseButtonRightAfterOpeningClosesThem) {
    ToMainMenu(12);
    auto* buttons = FindComponent<ButtonManager>("Managers");
    Tap(Find("SettingButton"));
    ASSERT_EQ(buttons->currentMenu, MenuEnum::setting);
    // Three frames at 60 per second are too short for the fade, so the test covers the moment when
    // old buttons still lie over the dialog.
    Run(0.05);  // the main menu's bar buttons are still fading out above the dialog
    Tap(Find("Close"));
    // No time runs between the tap and this check, so the menu has to change during the tap.
    EXPECT_EQ(buttons->currentMenu, MenuEnum::main) << "the tap reached Close, not the Start button";
}

TEST_F(MainSceneFeaturesTest, AHintButtonPulsesWhenItsHintIsUsed) {
    ToGame(12);
    engine::GameObject* mix = Find("HintMix");
    ASSERT_NE(mix, nullptr);
    auto* pulse = mix->GetComponent<engine::Animator>();
    EXPECT_TRUE(pulse->IsInState("Idle"));
    Tap(mix);
    // The pulse must start with the tap and be over 0.6 seconds later.
    EXPECT_TRUE(pulse->IsInState("Pulse"));
    Run(0.6);
    EXPECT_TRUE(pulse->IsInState("Idle"));
    EXPECT_TRUE(FindComponent<engine::Animator>("HintA+")->IsInState("Idle")) << "only the used hint's";
}

TEST_F(MainSceneFeaturesTest, TheSettingsAndBackgroundMenusOpenWithTheirSound) {
    ToMainMenu();
    const int before = Played("menu_open");
    ASSERT_GE(before, 0) << "the tests play through the recording audio output";
    Tap(Find("SettingButton"));
    // Sounds are compared with the count taken beforehand, because voices recorded earlier stay in
    // the list: one opening gives before + 1, the second before + 2.
    EXPECT_EQ(Played("menu_open"), before + 1);
    Run(0.3);  // the main menu's buttons, above the menus, have faded out
    Tap(Find("Close"));
    Run(0.6);
    Tap(Find("BackgroundButton"));
    ASSERT_EQ(FindComponent<ButtonManager>("Managers")->currentMenu, MenuEnum::background);
    EXPECT_EQ(Played("menu_open"), before + 2);
}

TEST_F(MainSceneFeaturesTest, MenusKeepClearOfANotchWhileScrimsCoverTheWholeScreen) {
    // Set before the launch, so the first layout already sees a screen whose usable part ends at
    // 0.95 of its height.
    app->safe = {0.f, 0.f, 1.f, 0.95f};
    ToMainMenu();
    EXPECT_FLOAT_EQ(Find("MainMenu")->rect().anchorMax().y, 0.95f);
    EXPECT_FLOAT_EQ(Find("BarButtons")->rect().anchorMax().y, 0.95f);
    EXPECT_FLOAT_EQ(Find("TopBar")->rect().anchorMax().y, 0.95f);
    EXPECT_FLOAT_EQ(Find("GamePlay")->rect().anchorMax().y, 1.f) << "the play screen keeps its own layout";
    // The menu's anchors are checked straight after the tap, without waiting for its fade.
    Tap(Find("SettingButton"));
    EXPECT_FLOAT_EQ(Find("Setting")->rect().anchorMax().y, 0.95f);
    engine::GameObject* scrim = Find("Setting")->FindChild("Scrim");
    ASSERT_NE(scrim->GetComponent<IgnoreSafeArea>(), nullptr);
    // The scrim reaches past its parent's top edge by what the safe area leaves off: 1 + (1 -
    // 0.95) = 1.05.
    EXPECT_FLOAT_EQ(scrim->rect().anchorMax().y, 1.05f);
    // Going back by code keeps this test independent of where the close buttons lie.
    FindComponent<ButtonManager>("Managers")->BackMenu();
    Run(0.8);
    Tap(Find("LevelsButton"));
    Run(0.8);
    ASSERT_TRUE(Find("LevelList")->activeInHierarchy());
    EXPECT_FLOAT_EQ(Find("LevelList")->rect().anchorMax().y, 0.95f);
    FindComponent<ButtonManager>("Managers")->BackMenu();
    Run(0.8);
    Tap(Find("LanguageButton"));
    Run(0.8);
    ASSERT_TRUE(Find("LanguageMenu")->activeInHierarchy());
    // Menus opened later, such as this one and the level list, must follow the safe area just as
    // those present at the start do.
    EXPECT_FLOAT_EQ(Find("LanguageMenu")->rect().anchorMax().y, 0.95f);
    EXPECT_FLOAT_EQ(Find("LanguageMenu")->FindChild("Scrim")->rect().anchorMax().y, 1.05f);
}

TEST_F(MainSceneFeaturesTest, WithoutANotchNothingMoves) {
    ToMainMenu();
    for (const char* frame : {"MainMenu", "BarButtons", "TopBar"})
        EXPECT_EQ(Find(frame)->rect().anchorMax(), (engine::Vec2{1.f, 1.f})) << frame;
    Tap(Find("SettingButton"));
    EXPECT_EQ(Find("Setting")->rect().anchorMax(), (engine::Vec2{1.f, 1.f}));
    // With no margin the scrim's extension is zero, so its anchor is exactly 1.
    EXPECT_EQ(Find("Setting")->FindChild("Scrim")->rect().anchorMax(), (engine::Vec2{1.f, 1.f}));
}

}  // namespace
}  // namespace tilefall::test
