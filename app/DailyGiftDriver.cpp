/*
 * Plays the daily gift through the running game as a player would: it waits for the menu, taps a
 * box, taps the collect button and reads the balance from the coin counter. RunDays repeats this
 * over a clock it moves itself, and the waits run game frames up to a time limit. A failed wait
 * comes back as false through Take to RunDays, which puts the day into the error. Scene objects
 * are looked up again at each step, since loading the main scene replaces them.
 */
#include "app/DailyGiftDriver.h"

#include <cstdio>
#include <ostream>

#include "app/GameSession.h"
#include "app/HeadlessGame.h"
#include "app/ShopDriver.h"
#include "core/DateTime.h"
#include "core/StoredDate.h"
#include "economy/CoinInfo.h"
#include "economy/CoinSplash.h"
#include "economy/DailyReward.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"

namespace tilefall {

void DailyGiftDriver::MakeDue() {
    engine::Preferences& prefs = engine::Preferences::Current();
    prefs.SetInt(DailyReward::kCheckedKey, 1);
    // On the 10th this stores the 9th, so today counts as a later day than the last gift.
    prefs.SetString(DailyReward::kLastGiftKey, StoredDate::Write(DateTime::Now().AddDays(-1)));
}

DailyReward* DailyGiftDriver::Reward() {
    engine::GameObject* menu = game_.Find("DailyReward");
    return menu ? menu->GetComponent<DailyReward>() : nullptr;
}

bool DailyGiftDriver::WaitForGift(double maxSeconds) {
    return game_.RunUntil([this] { return game_.InMenu(MenuEnum::dailyReward) && Reward(); }, maxSeconds);
}

bool DailyGiftDriver::Pick(int box) {
    DailyReward* reward = Reward();
    if (!reward || box < 0 || box >= static_cast<int>(reward->giftObjects.size())) return false;
    game_.RunFor(0.5);  // the menu's fade
    game_.Tap(reward->giftObjects[static_cast<std::size_t>(box)].get());
    return game_.RunUntil(
        [this] {
            DailyReward* r = Reward();
            // The collect button becoming visible is the sign that the box has opened.
            return r && r->btnReward_object && r->btnReward_object->activeInHierarchy();
        },
        3);
}

bool DailyGiftDriver::BackOnMainMenu(double maxSeconds) {
    // An offer the main menu brings up after the gift (a special package, a theme) is closed.
    const auto offer = [this] {
        return game_.InMenu(MenuEnum::specialPackage) || game_.InMenu(MenuEnum::themeOffer);
    };
    // Closing an offer may uncover another, so the wait starts over with a fresh maxSeconds. Up to
    // two offers can be closed on the way to true; if the third pass meets one too, it is closed
    // and the result is false.
    for (int pass = 0; pass < 3; ++pass) {
        const bool shown = game_.RunUntil(
            [this, &offer] {
                engine::GameObject* counter = game_.Find("CoinCounter");
                CoinInfo* coins = counter ? counter->GetComponent<CoinInfo>() : nullptr;
                CoinSplash* splash = coins ? coins->coinSplash_script.get() : nullptr;
                // A missing counter or splash counts as no coins in flight.
                return (game_.InMenu(MenuEnum::main) && !(splash && splash->isFlying())) || offer();
            },
            maxSeconds);
        if (!shown) return false;
        if (!offer()) return true;
        if (!ShopDriver(game_).ClosePopUps()) return false;
    }
    return false;
}

bool DailyGiftDriver::Take(int box, Taken& taken) {
    if (!Pick(box)) return false;
    game_.RunFor(0.5);
    DailyReward* reward = Reward();
    if (!reward) return false;
    // Read before the tap, while the gift's menu is still open. Type and count stay written in
    // taken even if a later step fails.
    taken.type = RewardName(reward->todayReward.type);
    taken.count = reward->rewardAmount;
    game_.Tap(reward->btnReward_object.get());
    if (!BackOnMainMenu(5)) return false;
    engine::GameObject* counter = game_.Find("CoinCounter");
    CoinInfo* coins = counter ? counter->GetComponent<CoinInfo>() : nullptr;
    taken.coins = coins ? coins->coin_value : 0;
    return true;
}

void DailyGiftDriver::StartMainSceneAgain() {
    game_.engine().scenes().LoadScene(GameSession::kMainScene);
}

void DailyGiftDriver::Print(std::ostream& out, int day, const Taken& taken) {
    char line[160];
    std::snprintf(line, sizeof line, R"({"day": %d, "gift": {"type": "%s", "count": %d}, "coins": %d})", day,
                  taken.type.c_str(), taken.count, taken.coins);
    out << line << std::endl;
}

bool DailyGiftDriver::RunDays(int days, std::ostream& out, std::string& error) {
    Taken taken;
    if (WaitForGift(2.0)) {
        if (!Take(0, taken)) {
            error = "the daily gift waiting at the start could not be taken";
            return false;
        }
        Print(out, 0, taken);
    }
    for (int day = 1; day <= days; ++day) {
        // Started at 00:30 on a 25-hour day, 24 hours lead to 23:30 of the same date, and one
        // extra hour to 00:30 of the next.
        const DateTime before = DateTime::Now();
        game_.wallClock().Advance(24 * 3600.0);
        // A day that was 25 hours long (a clock change) still has to reach the next date.
        while (!DailyReward::IsLaterDay(DateTime::Now(), before)) game_.wallClock().Advance(3600.0);
        StartMainSceneAgain();
        if (!WaitForGift(10.0)) {
            error = "the daily gift did not show on day " + std::to_string(day);
            return false;
        }
        // The boxes take turns: days 1, 2, 3 and 4 tap boxes 0, 1, 2 and 0.
        if (!Take((day - 1) % 3, taken)) {
            error = "the daily gift of day " + std::to_string(day) + " could not be taken";
            return false;
        }
        Print(out, day, taken);
    }
    return true;
}

}  // namespace tilefall
