#pragma once
// The main menu's daily button: shows the daily game's state as its caption (the countdown while
// the daily game rests, with the offer to skip the rest for coins when the player can pay), and
// starts the daily level, opens the wheel or the unlock dialog by that state.
#include <string>

#include "core/DateTime.h"
#include "core/config/DailyGame_Remote.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace platform {
class Analytics;
}

namespace tilefall {

class ButtonManager;
class CoinInfo;
class DailyGameInfo;
class StartManager;
class Toast;

class DailyGameBtn : public engine::Component {
  public:
    // ---- set when the scene is built ----
    engine::Ref<StartManager> startManager_script;
    DailyGameInfo* dailyGameInfo_object = nullptr;
    engine::Ref<ButtonManager> buttonManager_script;
    engine::Ref<CoinInfo> coinInfo_script;
    Toast* toast = nullptr;
    platform::Analytics* analytics = nullptr;
    // The button itself (hidden below the level that shows it), its plain caption, and the coin
    // offer with the countdown and the price.
    engine::GameObject* buttonObject = nullptr;
    engine::GameObject* captionObject = nullptr;
    engine::Ref<engine::Text> startBtn_text;
    engine::GameObject* timerWithCoinObject = nullptr;
    engine::Ref<engine::Text> timer_text;
    engine::Ref<engine::Text> dailyCoins_text;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    // Debug builds only: the W key opens the lucky wheel (to look at it without playing).
    void Update() override;

    void Button_StartDaily();
    // Makes today's daily level current and opens the play screen.
    void ChooseLevel();
    // The coin offer applies: resting, not yet over, a price is set and the player can pay it.
    bool isTimerWithCoin() const;
    int UnlockPrice() const;
    // While the rest runs: true, and the time left of it (seconds).
    bool Notif_Availability() const;
    double Notif_Span() const;
    // Caption, countdown and price as the state gives them.
    void Refresh();

  private:
    engine::Routine AfterActivation();
    void OnConfig(const DailyGame_Remote& data);
    void ShowOffer();
    int LevelReached();
    bool subscribed_ = false;
    long long shownSecond_ = -1;
    DateTime restEnd_;
};

}  // namespace tilefall
