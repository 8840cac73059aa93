// A fresh player plays twelve levels through the real game, using every hint free and then for
// coins and collecting the level-end rewards: the balance ends at the start balance plus the
// gift of level 10 minus what the paid hints cost.
#include <gtest/gtest.h>

#include "app/AutoplayEconomy.h"
#include "app/HeadlessGame.h"
#include "board/StackBoardController.h"
#include "board/VisibleWord.h"
#include "core/config/RemoteConfigRegistry.h"
#include "engine/GameObject.h"
#include "tests/support/GameLaunchFixture.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {
namespace {

TEST(CoinInfoRunTest, TwelveLevelsEndAtStartPlusTheGiftMinusThePaidHints) {
    ServiceSlots slots;
    HeadlessGame game;
    std::string error;
    ASSERT_TRUE(PrepareSession(game.session(), "English", error)) << error;
    AutoplayEconomy economy(game);
    game.Launch();
    ASSERT_TRUE(game.RunUntil([&] { return game.InMenu(MenuEnum::main) && game.Find("StartButton"); }, 30));
    game.RunFor(1.0);
    const int start = economy.coins();
    RemoteConfigRegistry builtIns;  // the game runs without a remote source: its built-in values
    builtIns.LoadBuiltIns();
    const HelpButton_Remote& prices = builtIns.helpButton.data();
    EXPECT_EQ(start, prices.coin_start);
    game.Tap(game.Find("StartButton"));

    int paid = 0;
    std::vector<int> backgrounds;
    for (int level = 1; level <= 12; level++) {
        ASSERT_TRUE(game.RunUntil([&] { return game.InMenu(MenuEnum::game); }, 60)) << level;
        economy.BeginLevel();
        ASSERT_TRUE(game.RunUntil(
            [&] {
                if (game.InMenu(MenuEnum::gameEnd)) return true;
                economy.UseHintsDue();
                StackBoardController* board = game.Board();
                if (board && !board->visibleWords.empty()) game.Drag(board->visibleWords.front());
                game.RunFor(0.6);
                return false;
            },
            300))
            << level;
        ASSERT_TRUE(game.RunUntil(
            [&] {
                economy.CollectRewards();
                engine::GameObject* next = game.Find("NextButton");
                return next && next->activeSelf();
            },
            30))
            << level;
        paid += economy.hintsPaid();
        backgrounds.push_back(economy.background());
        game.RunFor(0.5);
        game.Tap(game.Find("NextButton"));
        game.RunFor(0.6);
        if (game.InMenu(MenuEnum::rateUs)) {  // the rating prompt after a listed level: not now
            game.Tap(game.Find("RateLater"));
            game.RunFor(0.6);
            game.Tap(game.Find("NextButton"));
        }
    }
    EXPECT_EQ(paid, prices.shuffle_Coin + prices.topHelp_Coin + prices.bottomHelp_Coin);
    for (int h = 0; h < 3; h++) EXPECT_GE(economy.uses()[h], 2) << "hint " << h << " used free and paid";
    EXPECT_EQ(economy.coins(), start + 20 - paid);
    EXPECT_EQ(backgrounds[6], 0);
    EXPECT_EQ(backgrounds[7], 1) << "the second background unlocks at its lock level";
}

}  // namespace
}  // namespace tilefall::test
