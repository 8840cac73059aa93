#include "play/HelpButtonManager.h"

#include <gtest/gtest.h>

#include <set>

#include "board/GridCell.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "core/config/HelpButton_RemoteConfigData.h"
#include "economy/CoinInfo.h"
#include "economy/ShopManager.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SqlitePreferences.h"
#include "engine/Text.h"
#include "tests/support/HintRig.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

int GuidedCells(const StackBoardController& board) {
    int n = 0;
    for (const VisibleWord& v : board.visibleWords)
        for (const StackCell* c : v.visibleCells) n += c->StackGuide() ? 1 : 0;
    return n;
}

class HelpButtonManagerTest : public ::testing::Test {
  protected:
    void UseUpFreeStocks() {
        for (const char* key : HelpButtonManager::kStockKeys) engine::Preferences::Current().SetInt(key, 0);
    }
    HintRig rig;
};

TEST_F(HelpButtonManagerTest, FreeUseFirstThenThePriceBadgeAndCoins) {
    rig.StartLevel();
    ASSERT_FALSE(rig.board->board().visibleWords.empty());
    EXPECT_TRUE(rig.countBadgeShown(2));
    EXPECT_FALSE(rig.priceBadgeShown(2));
    EXPECT_EQ(rig.countTexts[2]->text(), "1");
    EXPECT_EQ(rig.priceTexts[2]->text(), "30");

    rig.hints->Button_help(2);  // the free one
    EXPECT_EQ(rig.stock(2), 0);
    EXPECT_EQ(rig.coins(), 250);
    EXPECT_FALSE(rig.countBadgeShown(2));
    EXPECT_TRUE(rig.priceBadgeShown(2));

    rig.hints->Button_help(2);  // now paid
    EXPECT_EQ(rig.stock(2), 0);
    EXPECT_EQ(rig.coins(), 220);
    EXPECT_EQ(rig.counter.counterText->text(), "220");
    EXPECT_EQ(GuidedCells(rig.board->board()), 2);
}

TEST_F(HelpButtonManagerTest, TopHintIsChargedOnlyWhenTheTopBoardRevealsALetter) {
    UseUpFreeStocks();
    rig.StartLevel();
    rig.topHiddenLetters = 0;  // nothing left to reveal
    rig.hints->Button_help(1);
    EXPECT_EQ(rig.topGuideRequests, 1);
    EXPECT_EQ(rig.coins(), 250);

    rig.topHiddenLetters = 1;
    rig.hints->Button_help(1);
    EXPECT_EQ(rig.coins(), 210);
    rig.hints->Button_help(1);
    EXPECT_EQ(rig.topGuideRequests, 3);
    EXPECT_EQ(rig.coins(), 210);
}

TEST_F(HelpButtonManagerTest, HintWithNoVisibleWordChargesNothing) {
    UseUpFreeStocks();
    rig.hints->FirstTimeCheck();
    rig.hints->gameObject().SetActive(true);  // the board is not built yet: no visible word
    rig.Step();
    ASSERT_TRUE(rig.board->board().visibleWords.empty());
    rig.hints->Button_help(1);
    rig.hints->Button_help(2);
    EXPECT_EQ(rig.coins(), 250);
    EXPECT_EQ(engine::Preferences::Current().GetInt("coin", -1), -1) << "nothing was spent or stored";
}

TEST_F(HelpButtonManagerTest, StackHintStopsChargingOnceEveryVisibleCellIsMarked) {
    UseUpFreeStocks();
    rig.StartLevel();
    // Visible words can share a tile; each tile takes the hint once.
    std::set<const StackCell*> distinct;
    for (const VisibleWord& v : rig.board->board().visibleWords)
        distinct.insert(v.visibleCells.begin(), v.visibleCells.end());
    const int cells = static_cast<int>(distinct.size());
    for (int i = 0; i < cells + 3; i++) rig.hints->Button_help(2);
    EXPECT_EQ(GuidedCells(rig.board->board()), cells);
    EXPECT_EQ(rig.coins(), 250 - 30 * cells);
}

TEST_F(HelpButtonManagerTest, ShuffleIsPaidAtOnceAndExactCoinsLeaveZero) {
    UseUpFreeStocks();
    engine::Preferences::Current().SetInt("coin", 20);
    rig.StartLevel();
    rig.hints->Button_help(0);
    EXPECT_EQ(rig.coins(), 0);
    EXPECT_EQ(rig.shopOpened, 0);
}

// Letters by slot, for comparing layouts as the player sees them.
std::string Letters(const StackBoardController& board) {
    std::string out;
    for (const auto& row : board.grid->gridCells)
        for (const GridCell& slot : row) out += slot.cell ? static_cast<char>(slot.cell->letter) : '.';
    return out;
}

TEST_F(HelpButtonManagerTest, EveryPaidShuffleChangesTheLayout) {
    rig.StartLevel();
    rig.hints->SetStock(0, 0);
    const int start = rig.coins();
    for (int i = 0; i < 10; ++i) {
        const std::string before = Letters(rig.board->board());
        rig.hints->Button_help(0);
        EXPECT_NE(Letters(rig.board->board()), before) << "shuffle " << i;
        EXPECT_EQ(rig.coins(), start - rig.hints->helpCoins[0] * (i + 1)) << "shuffle " << i;
        rig.Step(2);
    }
}

TEST(HelpButtonShuffleTest, AShuffleWithNoOtherLayoutIsNotChargedAndTheButtonIsDimmed) {
    HintRig one({"CAT"});
    one.hints->shuffleButtonLook = one.hints->gameObject().AddComponent<engine::CanvasGroup>();
    one.StartLevel();
    one.hints->SetStock(0, 0);
    const int coins = one.coins();
    EXPECT_FALSE(one.hints->shuffleAvailable);
    EXPECT_FLOAT_EQ(one.hints->shuffleButtonLook->alpha(), HelpButtonManager::kDimmedAlpha);
    const std::string before = Letters(one.board->board());
    one.hints->Button_help(0);
    EXPECT_EQ(one.coins(), coins);
    EXPECT_EQ(one.shopOpened, 0);
    EXPECT_EQ(Letters(one.board->board()), before);
}

TEST_F(HelpButtonManagerTest, NotEnoughCoinsOpensTheShopAndChangesNothing) {
    UseUpFreeStocks();
    engine::Preferences::Current().SetInt("coin", 19);
    rig.StartLevel();
    engine::LogCapture log;
    rig.hints->Button_help(2);
    rig.hints->Button_help(0);
    EXPECT_EQ(rig.shopOpened, 2);
    EXPECT_EQ(rig.coins(), 19);
    EXPECT_EQ(GuidedCells(rig.board->board()), 0);
    EXPECT_TRUE(log.Contains("** NOT enough coin **"));
}

TEST_F(HelpButtonManagerTest, PricesFollowTheConfigurationAndTheBadgeCatchesUpOnReactivation) {
    UseUpFreeStocks();
    rig.StartLevel();
    rig.config.helpButton.UpdateFromText(R"({"bottomHelp_Coin": 7})");
    EXPECT_EQ(rig.hints->helpCoins[2], 7);
    EXPECT_EQ(rig.priceTexts[2]->text(), "30");
    rig.hints->Button_help(2);
    EXPECT_EQ(rig.coins(), 243);
    rig.hints->gameObject().SetActive(false);
    rig.hints->gameObject().SetActive(true);
    EXPECT_EQ(rig.priceTexts[2]->text(), "7");
}

TEST_F(HelpButtonManagerTest, ANegativeConfiguredPriceIsChargedByItsSize) {
    UseUpFreeStocks();
    rig.StartLevel();
    engine::LogCapture log;
    rig.config.helpButton.UpdateFromText(R"({"shuffle_Coin": -15})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "hint price -15 is negative"));
    rig.hints->Button_help(0);
    EXPECT_EQ(rig.coins(), 235);
}

TEST_F(HelpButtonManagerTest, GrantsAddFreeUsesAndCoinsThroughTheShop) {
    rig.StartLevel();
    rig.shop->AddSoloItem(CurrencyEnum::shuffle, 3, {});
    rig.shop->AddSoloItem(CurrencyEnum::bottomHelp, 2, {});
    rig.shop->AddSoloItem(CurrencyEnum::none, 5, {});
    rig.shop->AddSoloItem(CurrencyEnum::coin, 40, {100.f, 100.f});
    EXPECT_EQ(rig.stock(0), 4);
    EXPECT_EQ(rig.stock(1), 1);
    EXPECT_EQ(rig.stock(2), 3);
    EXPECT_EQ(rig.coins(), 290);
    rig.hints->HelpButton_ChangeCount(7, 100);  // no such hint
    rig.hints->HelpButton_ChangeCount(1, 2147483647);
    EXPECT_EQ(rig.stock(1), 2147483647) << "a huge grant saturates";
}

TEST(HelpButtonPricesTest, AManagerThatNeverWokeLeavesNoListenerOnTheGroup) {
    HelpButton_RemoteConfigData prices{"HelpButton", "helpbutton_config"};
    {
        engine::Engine engine;
        engine::GameObject* bar = engine.scenes().GetActiveScene().CreateObject("HintBar");
        bar->SetActive(false);
        auto* hints = bar->AddComponent<HelpButtonManager>();
        hints->helpButton_data = &prices;
        hints->FirstTimeCheck();  // as the main scene's start does while the bar is hidden
        EXPECT_EQ(prices.ListenerCount(), 1u);
    }  // the scene goes with its engine, the bar never shown
    EXPECT_EQ(prices.ListenerCount(), 0u);
    prices.UpdateFromText(R"({"shuffle_Coin": 5})");  // a later pass must not reach the manager
}

TEST(HelpButtonStocksTest, BalanceAndFreeStocksSurviveARestart) {
    TempDir dir;
    const auto file = dir.path() / "prefs.db";
    {
        HintRig rig({"CAT", "DOG", "SUN"}, 12, engine::SqlitePreferences::Open(file));
        rig.StartLevel();
        rig.hints->Button_help(2);  // free
        rig.hints->Button_help(2);  // 30 coins
        rig.shop->AddSoloItem(CurrencyEnum::topHelp, 4, {});
        ASSERT_EQ(rig.coins(), 220);
    }
    HintRig again({"CAT", "DOG", "SUN"}, 12, engine::SqlitePreferences::Open(file));
    again.StartLevel();
    EXPECT_EQ(again.coins(), 220);
    EXPECT_EQ(again.stock(0), 1);
    EXPECT_EQ(again.stock(1), 5);
    EXPECT_EQ(again.stock(2), 0);
    EXPECT_TRUE(again.priceBadgeShown(2));
}

}  // namespace
}  // namespace tilefall::test
