// The level-end gift belongs to the level's end: it is in the stored balance as soon as the
// level ends, so a game dropped before the collect press (killed, closed) loses nothing, and
// neither the press, a relaunch nor a replay pays it again.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameSession.h"
#include "app/GameWorld.h"
#include "economy/CoinInfo.h"
#include "engine/AppServices.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessAppServices.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "level/LevelNumbers.h"
#include "play/AnimEnum.h"
#include "play/ProgressBar.h"
#include "shell/ButtonManager.h"
#include "shell/StartManager.h"
#include "tests/support/GameLaunchFixture.h"
#include "tests/support/ServiceSlots.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {
namespace {

constexpr int kGiftLevel = 10;
constexpr int kStartCoins = 250;  // the built-in HelpButton coin_start

class LevelEndGiftTest : public ::testing::Test {
  protected:
    ServiceSlots slots;  // first: every service slot at its default before and after
    LevelEndGiftTest() { engine::AppServices::Set(app); }
    ~LevelEndGiftTest() override { Drop(); }

    // One run of the game on the data folder: its session (with the store) and its engine.
    struct Run {
        GameSession session;
        engine::Engine engine;
    };

    // Launches the game on the folder and runs it to the main menu.
    void Launch() {
        Drop();
        run = std::make_unique<Run>();
        GameSession::Options options;
        options.language = "English";
        options.dataDir = dir.path();
        std::string error;
        ASSERT_TRUE(run->session.Prepare(options, error)) << error;
        run->session.Launch(run->engine);
        run->engine.RunFor(3.1);
    }
    // The game goes away with everything it holds in memory; what is stored stays.
    void Drop() {
        run.reset();
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    }
    template <class T>
    T* Component(const std::string& name) {
        engine::GameObject* o = FindIn(run->engine, name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Plays `level` from the main menu to its level-end screen, with the reward bars run.
    void EndLevel(int level) {
        auto* start = Component<StartManager>("Managers");
        start->LevelNumlast(std::max(level, start->LevelNumlast()));
        start->ChooseLevel(level);
        ASSERT_TRUE(CompleteLevelIn(run->engine));
        run->engine.RunFor(2.5);
    }
    int StoredCoins() { return engine::Preferences::Current().GetInt(CoinInfo::kCoinKey, -1); }
    std::string CounterText() { return Component<CoinInfo>("CoinCounter")->coin_text->text(); }

    std::shared_ptr<engine::HeadlessAppServices> app = std::make_shared<engine::HeadlessAppServices>();
    TempDir dir;
    std::unique_ptr<Run> run;
};

TEST_F(LevelEndGiftTest, AGameDroppedBeforeTheCollectPressHasTheGiftOnceAfterARelaunch) {
    Launch();
    ASSERT_EQ(Component<CoinInfo>("CoinCounter")->coin_value, kStartCoins);
    EndLevel(kGiftLevel);
    auto* bars = Component<ProgressBar>("RewardBars");
    ASSERT_EQ(bars->animCondition, AnimEnum::giftWaiting) << "the gift waits for the collect press";
    EXPECT_EQ(StoredCoins(), kStartCoins + ProgressBar::giftAmount) << "paid with the level's end";
    EXPECT_EQ(CounterText(), std::to_string(kStartCoins)) << "the counter waits for the coin's flight";

    Drop();  // before the collect press
    Launch();
    EXPECT_EQ(StoredCoins(), kStartCoins + ProgressBar::giftAmount);
    EXPECT_EQ(Component<CoinInfo>("CoinCounter")->coin_value, kStartCoins + ProgressBar::giftAmount);
    EXPECT_EQ(CounterText(), std::to_string(kStartCoins + ProgressBar::giftAmount));
    EXPECT_EQ(run->session.world().levelNumbers.levelNum_current, kGiftLevel + 1);

    // Replaying the gift level pays nothing.
    EndLevel(kGiftLevel);
    EXPECT_FALSE(run->session.world().levelNumbers.isSolvedFirstTime);
    EXPECT_EQ(StoredCoins(), kStartCoins + ProgressBar::giftAmount);
}

TEST_F(LevelEndGiftTest, TheCollectPressShowsTheGiftArrivingWithoutPayingItAgain) {
    Launch();
    EndLevel(kGiftLevel);
    auto* bars = Component<ProgressBar>("RewardBars");
    ASSERT_EQ(bars->animCondition, AnimEnum::giftWaiting);
    bars->RewardMenu_button();
    EXPECT_EQ(CounterText(), std::to_string(kStartCoins)) << "the coin is on its way";
    run->engine.RunFor(3.0);
    EXPECT_EQ(CounterText(), std::to_string(kStartCoins + ProgressBar::giftAmount));
    EXPECT_EQ(StoredCoins(), kStartCoins + ProgressBar::giftAmount);

    Drop();
    Launch();
    EXPECT_EQ(StoredCoins(), kStartCoins + ProgressBar::giftAmount);
}

}  // namespace
}  // namespace tilefall::test
