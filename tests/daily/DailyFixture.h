#pragma once
// The real game on the simulated clock with a calendar clock that the test moves, brought to the
// main menu of a player who has reached a level; helpers to reach the daily game's parts.
#include <chrono>
#include <memory>
#include <string>

#include "app/GameWorld.h"
#include "daily/DailyGameBtn.h"
#include "daily/DailyGameInfo.h"
#include "daily/LuckyWheel.h"
#include "economy/CoinInfo.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "engine/WallClock.h"
#include "level/I2Helper.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {

class DailyFixture : public GameLaunchFixture {
  protected:
    DailyFixture() { engine::WallClock::Set(clock); }

    // Launches with the stored values `before` sets, as a player at `level`, to the main menu.
    template <class Before>
    void ToMainMenu(int level, Before before, const std::string& language = "English") {
        Launch(language);
        engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", level);
        before(engine::Preferences::Current());
        Run(3.1);
        ASSERT_TRUE(WaitForMenu(MenuEnum::main));
        Run(0.2);
    }
    void ToMainMenu(int level) {
        ToMainMenu(level, [](engine::Preferences&) {});
    }

    DailyGameInfo& info() { return world().dailyGame; }
    DailyGameBtn* button() { return FindComponent<DailyGameBtn>("DailyGame"); }
    LuckyWheel* wheel() { return FindComponent<LuckyWheel>("LuckyWheel"); }
    CoinInfo* coins() { return FindComponent<CoinInfo>("CoinCounter"); }
    std::string caption() { return button()->startBtn_text->text(); }
    // Lets `hours` pass on the calendar and a little game time for the button to see it.
    void Wait(double hours) {
        clock->Advance(hours * 3600.0);
        Run(0.1);
    }
    // Claims as the wheel does: the stage moves through the prize to the rest.
    void TakePrize() {
        while (info().stage() < DailyGameInfo::stage_max) info().AdvanceStage();
        button()->Refresh();
    }

    // On a whole second: stored dates keep whole seconds, so countdowns read round.
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>(
        std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()));
};

}  // namespace tilefall::test
