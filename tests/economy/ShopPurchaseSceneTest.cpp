// The shop grants only what the store reports as a completed purchase, each transaction once:
// declined, cancelled and pending purchases grant nothing; a completed one is recorded and granted
// in one store batch and finished after, so a game killed on either side of that batch neither
// loses nor repeats it; a pending purchase that completes by the next start is delivered then.
// Also the early package's pop-up, from the third start to the end of its hours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/GameSession.h"
#include "app/GameWorld.h"
#include "core/StoredDate.h"
#include "economy/CoinInfo.h"
#include "economy/DailyReward.h"
#include "economy/PurchaseLedger.h"
#include "economy/ShopBtn.h"
#include "economy/ShopManager.h"
#include "economy/SpecialPackageBtn.h"
#include "economy/SpecialPackageMenu.h"
#include "economy/StoreConfirmCard.h"
#include "engine/AppServices.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessAppServices.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/WallClock.h"
#include "platform/SandboxStore.h"
#include "play/Toast.h"
#include "shell/ButtonManager.h"
#include "shell/LanguageMenu.h"
#include "tests/support/GameLaunchFixture.h"
#include "tests/support/ServiceSlots.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

constexpr int kStartCoins = 250;  // the built-in HelpButton coin_start
constexpr int kSmallPack = 250;   // coins_small in content/config/Shop.json
const char* const kPack = "coins_small";

class ShopPurchaseSceneTest : public ::testing::Test {
  protected:
    ServiceSlots slots;  // first: every service slot at its default before and after
    ShopPurchaseSceneTest() {
        engine::AppServices::Set(app);
        engine::WallClock::Set(clock);
    }
    ~ShopPurchaseSceneTest() override {
        Drop();
        unsetenv("TILEFALL_TEST_STORE");
    }

    struct Run {
        GameSession session;
        engine::Engine engine;
    };

    // Launches the game on the folder with the store `mode` ("" for none), to the main menu.
    void Launch(const char* mode) {
        Drop();
        if (*mode)
            setenv("TILEFALL_TEST_STORE", mode, 1);
        else
            unsetenv("TILEFALL_TEST_STORE");
        run = std::make_unique<Run>();
        GameSession::Options options;
        options.language = "English";
        options.dataDir = dir->path();
        std::string error;
        ASSERT_TRUE(run->session.Prepare(options, error)) << error;
        // The first-start language pop-up and the day's gift are out of the way of the offers.
        engine::Preferences& prefs = engine::Preferences::Current();
        prefs.SetInt(LanguageMenu::kFirstLanguageKey, 1);
        prefs.SetInt(DailyReward::kCheckedKey, 1);
        prefs.SetString(DailyReward::kLastGiftKey, StoredDate::Write(DateTime::Now()));
        run->session.Launch(run->engine);
        run->engine.RunFor(3.1);
    }
    // The process goes away: what is stored stays, nothing in memory does.
    void Drop() {
        run.reset();
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    }
    template <class T>
    T* Component(const std::string& name) {
        engine::GameObject* o = FindIn(run->engine, name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    ButtonManager* Buttons() { return Component<ButtonManager>("Managers"); }
    int StoredCoins() { return engine::Preferences::Current().GetInt(CoinInfo::kCoinKey, kStartCoins); }
    PurchaseLedger* Ledger() { return Component<PurchaseLedger>("CoinCounter"); }

    // Opens the shop and presses the pack's button; true when the store's card asks to confirm.
    bool PressPack(const std::string& packName) {
        Buttons()->SetNextMenu(MenuEnum::shop);
        run->engine.RunFor(0.5);
        engine::GameObject* content =
            FindIn(run->engine, "Shop")->FindChild("Viewport")->FindChild("Content");
        for (std::size_t i = 0; engine::GameObject* b = content->GetChild(i); ++i)
            if (auto* pack = b->GetComponent<ShopBtn>(); pack && pack->pack().packName == packName)
                pack->Button_ShopPack();
        run->engine.RunFor(0.2);
        engine::GameObject* card = FindIn(run->engine, "StoreConfirm");
        return card && card->activeSelf();
    }
    void Confirm(bool buy) {
        auto* card = Component<StoreConfirmCard>("StoreConfirm");
        buy ? card->Button_Buy() : card->Button_Cancel();
        run->engine.RunFor(1.5);
    }
    std::vector<std::string> Unfinished() {
        return engine::Preferences::Current().GetStringArray(platform::SandboxStore::kUnfinishedKey);
    }
    ToastEnum ShownToast() {
        auto* toast = Component<Toast>("MessageToast");
        return toast ? toast->currentToast : ToastEnum::shopDone;
    }

    std::shared_ptr<engine::HeadlessAppServices> app = std::make_shared<engine::HeadlessAppServices>();
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    std::unique_ptr<TempDir> dir = std::make_unique<TempDir>();
    std::unique_ptr<Run> run;
};

TEST_F(ShopPurchaseSceneTest, OnlyACompletedPurchaseGrantsThePack) {
    struct Case {
        const char* mode;
        bool confirm;
        int coinsAfter;
    };
    const Case cases[] = {
        {"approve", true, kStartCoins + kSmallPack},
        {"approve", false, kStartCoins},  // backed out on the card
        {"decline", true, kStartCoins},
        {"cancel", true, kStartCoins},
        {"pending", true, kStartCoins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.confirm ? " confirmed" : " backed out"));
        Drop();
        dir = std::make_unique<TempDir>();
        Launch(c.mode);
        ASSERT_TRUE(PressPack(kPack)) << "the sandbox store asks on its card";
        EXPECT_EQ(StoredCoins(), kStartCoins) << "nothing before the store answers";
        Confirm(c.confirm);
        EXPECT_EQ(StoredCoins(), c.coinsAfter);
        EXPECT_EQ(Component<CoinInfo>("CoinCounter")->coin_value, c.coinsAfter);
        EXPECT_TRUE(Unfinished().empty()) << "a delivered transaction is finished, others never complete";
        EXPECT_EQ(Ledger()->delivered(), c.coinsAfter > kStartCoins ? 1 : 0);
    }
}

TEST_F(ShopPurchaseSceneTest, WithoutAStoreThePackIsShownButNotSold) {
    Launch("");
    EXPECT_FALSE(PressPack(kPack));
    EXPECT_EQ(ShownToast(), ToastEnum::storeUnavailable);
    EXPECT_EQ(StoredCoins(), kStartCoins);
    auto* shop = Component<ShopManager>("Shop");
    EXPECT_EQ(shop->PriceText(kPack), "$0.99") << "the catalogue's price still shows";
}

TEST_F(ShopPurchaseSceneTest, EachPurchaseGrantsOnceAndAPackCanBeBoughtAgain) {
    Launch("approve");
    ASSERT_TRUE(PressPack(kPack));
    Confirm(true);
    ASSERT_TRUE(PressPack(kPack));
    Confirm(true);
    EXPECT_EQ(StoredCoins(), kStartCoins + 2 * kSmallPack);
    Launch("approve");
    EXPECT_EQ(StoredCoins(), kStartCoins + 2 * kSmallPack) << "a restart delivers nothing again";
    EXPECT_EQ(Ledger()->delivered(), 0);
}

TEST_F(ShopPurchaseSceneTest, AGameKilledAfterTheGrantBeforeTheFinishDoesNotGrantAgain) {
    Launch("approve");
    ASSERT_TRUE(PressPack(kPack));
    Confirm(true);
    ASSERT_EQ(StoredCoins(), kStartCoins + kSmallPack);
    // The store still lists the transaction, as it would had the game died before Finish.
    std::string entry;
    for (const auto& [key, value] : engine::Preferences::Current().Values())
        if (key.rfind(PurchaseLedger::kDeliveredPrefix, 0) == 0)
            entry = std::string(kPack) + "|" +
                    key.substr(std::string(PurchaseLedger::kDeliveredPrefix).size()) + "|r";
    ASSERT_FALSE(entry.empty()) << "the transaction id is recorded";
    engine::Preferences::Current().SetStringArray(platform::SandboxStore::kUnfinishedKey, {entry});
    Launch("approve");
    EXPECT_EQ(StoredCoins(), kStartCoins + kSmallPack);
    EXPECT_TRUE(Unfinished().empty()) << "finished at the next start";
}

TEST_F(ShopPurchaseSceneTest, AGameKilledBeforeTheGrantLandedDeliversAtTheNextStart) {
    Launch("approve");
    // Completed by the store, but the record and the grant never landed (their batch was lost).
    engine::Preferences::Current().SetStringArray(platform::SandboxStore::kUnfinishedKey,
                                                  {std::string(kPack) + "|sandbox-7-0badf00d|receipt"});
    Launch("approve");
    EXPECT_EQ(StoredCoins(), kStartCoins + kSmallPack);
    EXPECT_TRUE(Unfinished().empty());
    Launch("approve");
    EXPECT_EQ(StoredCoins(), kStartCoins + kSmallPack) << "once";
}

TEST_F(ShopPurchaseSceneTest, APendingPurchaseCompletedByTheNextStartIsDeliveredThen) {
    Launch("pending");
    ASSERT_TRUE(PressPack(kPack));
    Confirm(true);
    EXPECT_EQ(ShownToast(), ToastEnum::purchasePending);
    EXPECT_EQ(StoredCoins(), kStartCoins);
    Launch("pending");
    EXPECT_EQ(StoredCoins(), kStartCoins) << "still pending";
    Launch("approve");
    EXPECT_EQ(StoredCoins(), kStartCoins + kSmallPack);
    Launch("approve");
    EXPECT_EQ(StoredCoins(), kStartCoins + kSmallPack);
}

TEST_F(ShopPurchaseSceneTest, AnUnknownPackIsKeptForLaterAndLogged) {
    Launch("approve");
    engine::Preferences::Current().SetStringArray(platform::SandboxStore::kUnfinishedKey,
                                                  {"coins_gone|sandbox-9-00000000|receipt"});
    engine::LogCapture log;
    Launch("approve");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "coins_gone is not in the catalogue"));
    EXPECT_EQ(Unfinished().size(), 1u);
    EXPECT_EQ(StoredCoins(), kStartCoins);
}

TEST_F(ShopPurchaseSceneTest, TheEarlyPackageOpensOnTheThirdStartAndClosesAfterItsHours) {
    // content/config/SpecialPackage.json: appOpenCount_showEarlyPack 3, early1 lasts 48 hours.
    for (int start = 1; start <= 2; ++start) {
        Launch("");
        EXPECT_NE(Buttons()->currentMenu, MenuEnum::specialPackage) << "start " << start;
    }
    Launch("");
    EXPECT_EQ(Buttons()->currentMenu, MenuEnum::specialPackage);
    auto* button = Component<SpecialPackageBtn>("BigPackage");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->package().id, "early1");
    EXPECT_TRUE(SpecialPackageMenu::SpecialPackage_isActivated("early1"));
    EXPECT_FALSE(engine::Preferences::Current().GetBool(SpecialPackageMenu::kEarlyExpireKey));

    clock->Advance(47 * 3600.0);
    Launch("");
    Buttons()->SetNextMenu(MenuEnum::shop);
    run->engine.RunFor(0.5);
    bool listed = false;
    engine::GameObject* content = FindIn(run->engine, "Shop")->FindChild("Viewport")->FindChild("Content");
    for (std::size_t i = 0; engine::GameObject* b = content->GetChild(i); ++i)
        if (b->GetComponent<SpecialPackageBtn>() && b->activeSelf()) listed = true;
    EXPECT_TRUE(listed) << "still listed in the shop inside its hours";

    clock->Advance(2 * 3600.0);
    Launch("");
    EXPECT_NE(Buttons()->currentMenu, MenuEnum::specialPackage);
    EXPECT_TRUE(engine::Preferences::Current().GetBool(SpecialPackageMenu::kEarlyExpireKey))
        << "from now on the special package is offered";
}

}  // namespace
}  // namespace tilefall::test
