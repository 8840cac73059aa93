#pragma once
// The dialog that offers to end the daily game's rest for coins: its text names the price
// ("UnlockCoins" in the term); yes pays and starts the next daily level at once, no goes back.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace platform {
class Analytics;
}

namespace tilefall {

class ButtonManager;
class CoinInfo;
class DailyGameBtn;
class DailyGameInfo;

class DailyUnlockWithCoinDialogManager : public engine::Component {
  public:
    static constexpr const char* kCoinParameter = "UnlockCoins";

    // ---- set when the scene is built ----
    engine::Ref<ButtonManager> buttonManager_script;
    engine::Ref<DailyGameBtn> dailyGameBtn_script;
    DailyGameInfo* dailyGameInfo_object = nullptr;
    engine::Ref<CoinInfo> coinInfo_script;
    platform::Analytics* analytics = nullptr;
    engine::Ref<engine::Text> messageText;
    std::string messageTerm;

    void OnEnable() override;
    void Button_Yes();
    void Button_No();
    // The dialog's text for a price.
    std::string MessageFor(int price) const;
};

}  // namespace tilefall
