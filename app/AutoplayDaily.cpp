/*
 * Walks the daily loop as a chain of steps that wait for a game state, tap, and give false when
 * the state does not come. Run reaches the lock level once, then starts, solves and spins in that
 * order, since a step relies on the screen the one before it left. SpinAndCollect ends on the main
 * menu, where StartFromButton and SkipRestWithCoins look for their button. A missed step stops the
 * run, except a coin skip, which falls back to moving the clock.
 */
#include "app/AutoplayDaily.h"

#include <cstdio>

#include "app/AutoplayEconomy.h"
#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "board/StackBoardController.h"
#include "core/config/LuckyWheel_RemoteConfigData.h"
#include "daily/LuckyWheel.h"
#include "engine/GameObject.h"
#include "level/Level.h"

namespace tilefall {

namespace {

constexpr double kStepLimitSeconds = 60;
constexpr double kLevelLimitSeconds = 600;

// Run compares the result with "coin" to sum the winnings, so that spelling matters beyond the
// printed line.
const char* PrizeName(CurrencyEnum type) {
    switch (type) {
        case CurrencyEnum::none:
            return "none";
        case CurrencyEnum::coin:
            return "coin";
        case CurrencyEnum::shuffle:
            return "shuffle";
        case CurrencyEnum::topHelp:
            return "topHelp";
        case CurrencyEnum::bottomHelp:
            return "bottomHelp";
    }
    return "none";
}

bool Shown(engine::GameObject* o) {
    return o && o->activeInHierarchy();
}

}  // namespace

bool AutoplayDaily::Fail(const std::string& why) {
    fail_(why);
    return false;
}

bool AutoplayDaily::ToMainMenu() {
    if (!game_.RunUntil([this] { return game_.InMenu(MenuEnum::main); }, kStepLimitSeconds))
        return Fail("the main menu did not open");
    game_.RunFor(1.0);
    return true;
}

bool AutoplayDaily::ReachLockLevel(int& levelsPlayed) {
    GameWorld& world = game_.world();
    const int lock = world.config.dailyGame.lockLevel();
    if (world.levelNumbers.levelNum_last >= lock) return true;
    // One tap is enough for the whole loop, because playLevel_ presses next and so brings up the
    // following level itself.
    game_.Tap(game_.Find("StartButton"));
    while (world.levelNumbers.levelNum_last < lock) {
        if (!playLevel_()) return false;
        ++levelsPlayed;
    }
    // Out of the next level to the main menu with the back button.
    if (!game_.RunUntil([this] { return game_.InMenu(MenuEnum::game); }, kStepLimitSeconds))
        return Fail("the level after the daily game's lock level did not start");
    game_.Tap(game_.Find("BackButton"));
    return ToMainMenu();
}

bool AutoplayDaily::StartFromButton() {
    DailyGameInfo& info = game_.world().dailyGame;
    // Both conditions are needed: during a rest the same button leads to the coin unlock, as
    // SkipRestWithCoins uses it, so a visible button alone does not mean a level can start.
    if (!game_.RunUntil(
            [&] {
                return Shown(game_.Find("DailyButton")) && info.dailyGameCondition == DailyGameEnum::start;
            },
            kStepLimitSeconds))
        return Fail("the daily button did not offer a daily level");
    game_.Tap(game_.Find("DailyButton"));
    return true;
}

bool AutoplayDaily::SolveDailyLevel() {
    if (!game_.RunUntil([this] { return game_.InMenu(MenuEnum::game); }, kStepLimitSeconds))
        return Fail("the daily level did not start");
    const double start = game_.gameSeconds();
    while (!game_.InMenu(MenuEnum::gameEnd)) {
        if (game_.gameSeconds() - start > kLevelLimitSeconds)
            return Fail("the daily level did not complete within 10 minutes");
        StackBoardController* board = game_.Board();
        if (board && !board->visibleWords.empty()) {
            // Copied, so the word stays valid if the list changes during the drag. Without a board
            // or a word the pass just waits 0.6 seconds and looks again.
            const VisibleWord word = board->visibleWords.front();
            game_.Drag(word);
        }
        game_.RunFor(0.6);
    }
    if (!game_.RunUntil([this] { return Shown(game_.Find("NextButton")); }, kStepLimitSeconds))
        return Fail("the next button did not appear after the daily level");
    game_.RunFor(0.5);
    game_.Tap(game_.Find("NextButton"));
    return true;
}

// Presses the one SpinButton up to three times: to spin, to collect, and once more only if the
// wheel then stands at finish. The prize is read between the first two presses, once the condition
// is reward.
bool AutoplayDaily::SpinAndCollect(std::string& prizeType, int& prizeCount) {
    if (!game_.RunUntil([this] { return game_.InMenu(MenuEnum::luckyWheel); }, kStepLimitSeconds))
        return Fail("the lucky wheel did not open after the daily level");
    game_.RunFor(1.0);
    engine::GameObject* holder = game_.Find("LuckyWheel");
    LuckyWheel* wheel = holder ? holder->GetComponent<LuckyWheel>() : nullptr;
    if (!wheel) return Fail("the scene has no lucky wheel");
    game_.Tap(game_.Find("SpinButton"));
    if (!game_.RunUntil([&] { return wheel->luckyWheelCondition == LuckyWheelEnum::reward; },
                        kStepLimitSeconds))
        return Fail("the wheel did not stop");
    const auto& items = game_.world().config.luckyWheel.itemList();
    const int index = wheel->rewardIndex;
    // An index outside the list gives "none" and 0: with 8 items, 0 to 7 are looked up and -1 or 8
    // are not.
    prizeType = index >= 0 && index < static_cast<int>(items.size()) ? PrizeName(items[index].type) : "none";
    prizeCount = index >= 0 && index < static_cast<int>(items.size()) ? items[index].count : 0;
    game_.RunFor(0.5);
    game_.Tap(game_.Find("SpinButton"));  // collect
    game_.RunFor(1.5);                    // the coins fly to the counter
    if (wheel->luckyWheelCondition == LuckyWheelEnum::finish) game_.Tap(game_.Find("SpinButton"));
    return ToMainMenu();
}

// Returns false without calling Fail, so Run can pass the rest on the clock instead. The offer
// gets only 5 seconds to show.
bool AutoplayDaily::SkipRestWithCoins() {
    if (!game_.RunUntil([this] { return Shown(game_.Find("CoinOffer")); }, 5)) return false;
    game_.Tap(game_.Find("DailyButton"));
    if (!game_.RunUntil([this] { return game_.InMenu(MenuEnum::dailyUnlockWithCoin); }, kStepLimitSeconds))
        return false;
    game_.RunFor(0.8);
    game_.Tap(game_.Find("Yes"));
    return true;
}

bool AutoplayDaily::Run(int cycles, int& levelsPlayed) {
    GameWorld& world = game_.world();
    if (!ReachLockLevel(levelsPlayed)) return false;
    // Read after the lock level is reached, so coins earned or spent on the normal levels stay out
    // of the final sum.
    const long long startCoins = economy_.coins();
    long long won = 0, spent = 0;
    bool unlocked = false;
    for (int k = 1; k <= cycles; ++k) {
        if (!unlocked && !StartFromButton()) return false;
        if (!SolveDailyLevel()) return false;
        ++levelsPlayed;
        const Level& level = world.levelHolder.allLevels.loaded();
        const std::string type(LevelTypeName(level.levelType));
        const int number = level.levelNumber;
        std::string prizeType;
        int prizeCount = 0;
        if (!SpinAndCollect(prizeType, prizeCount)) return false;
        if (prizeType == "coin") won += prizeCount;
        // The line as the tools that read it expect it, blanks included.
        char line[256];
        std::snprintf(line, sizeof line,
                      R"({"daily": %d, "type": "%s", "number": %d, "prize": {"type": "%s", "count": %d}, )"
                      R"("unlockedWithCoins": %s, "coins": %d, "stage": %d})",
                      k, type.c_str(), number, prizeType.c_str(), prizeCount, unlocked ? "true" : "false",
                      economy_.coins(), world.dailyGame.stage());
        out_ << line << std::endl;
        if (k == cycles) break;
        unlocked = false;
        const int price = world.config.dailyGame.dailyUnlockWithCoin();
        // With 7 cycles the skip is considered after 3 and 6; with 3 cycles it never is, as the
        // loop has already ended.
        if (k % 3 == 0 && price > 0 && economy_.coins() >= price) {
            const int before = economy_.coins();
            unlocked = SkipRestWithCoins();
            // The cost is the measured drop in balance, not the price, so the charge must have
            // landed when SkipRestWithCoins returns.
            if (unlocked) spent += before - economy_.coins();
        }
        // A cooldown of 2 hours moves the clock 7260 seconds, a minute past its end. After a paid
        // skip the clock stays put and the next cycle goes straight to SolveDailyLevel.
        if (!unlocked) game_.wallClock().Advance(world.config.dailyGame.hourCooldown() * 3600.0 + 60);
    }
    if (startCoins + won - spent != economy_.coins())
        return Fail("the coins do not add up: " + std::to_string(startCoins) + " + " + std::to_string(won) +
                    " won - " + std::to_string(spent) + " paid != " + std::to_string(economy_.coins()));
    return true;
}

}  // namespace tilefall
