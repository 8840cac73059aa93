#pragma once
// The three hint buttons of the play screen (shuffle, top-board letter, stack letter): each is
// used from a stock of free uses first, then for coins. A top or stack hint is paid only when the
// board confirms that it did something (the "used" events).
#include <array>
#include <functional>
#include <string>

#include "core/GameEvent.h"
#include "core/config/HelpButton_Remote.h"
#include "economy/FreeHintStock.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace platform {
class Analytics;
}

namespace tilefall {

class BoardAudio;
class CoinInfo;
class Gameplay_RemoteConfigData;
class HelpButtonEnable;
class HelpButton_RemoteConfigData;
class Toast;

class HelpButtonManager : public engine::Component, public FreeHintStock {
  public:
    static constexpr int kHintCount = 3;
    static constexpr const char* kStockKeys[kHintCount] = {"helpShuffle", "helpTop", "helpBottom"};
    static constexpr const char* kWordsPotKey = "EnableWordsPot";

    // ---- set when the scene is built ----
    engine::Ref<CoinInfo> coinInfo_script;
    // Called when the player cannot afford a hint: opens the shop (or says why not).
    std::function<void()> openShop;
    engine::Ref<HelpButtonEnable> helpButtonEnable_instagramStory_script;
    engine::Ref<HelpButtonEnable> helpButtonEnable_wordsPot_script;
    std::array<engine::Ref<engine::Text>, kHintCount> countText;
    std::array<engine::Ref<engine::Text>, kHintCount> coinText;
    std::array<int, kHintCount> helpCoins{5, 2, 3};
    HelpButton_RemoteConfigData* helpButton_data = nullptr;
    const Gameplay_RemoteConfigData* gameplay_data = nullptr;
    BoardAudio* audio = nullptr;
    // Where hint uses and shop openings are logged; nothing is logged without it.
    platform::Analytics* analytics = nullptr;
    // The normal level being played (levelNum_current) and the last one reached (levelNum_last).
    std::function<int()> levelNumCurrent;
    std::function<int()> levelNumLast;
    GameEvent* topHelp_used_Event = nullptr;
    GameEvent* bottomHelp_used_Event = nullptr;
    GameEvent* shuffleEvent = nullptr;
    GameEvent* topHelpEvent = nullptr;
    GameEvent* bottomHelpEvent = nullptr;
    GameEvent* enableInstagramBtn_Event = nullptr;
    GameEvent* EnableWordsPot_Event = nullptr;
    // The board confirms a shuffle that changed the layout (it is paid then), and tells whether
    // another layout exists at all (bool argument).
    GameEvent* shuffle_used_Event = nullptr;
    GameEvent* shuffleAvailable_Event = nullptr;
    // What the board says now (read when the bar becomes active); may be left unset.
    std::function<bool()> boardShuffleAvailable;
    // The message toast, for a shuffle that cannot change anything.
    Toast* toast = nullptr;
    // Dimmed while a shuffle cannot change the board.
    engine::Ref<engine::CanvasGroup> shuffleButtonLook;
    static constexpr float kDimmedAlpha = 0.4f;

    // ---- state ----
    int useHelp_int = 0;
    bool shuffleAvailable = true;

    // Prices from the configuration, now and after every fetch.
    void FirstTimeCheck();
    void HelpButton_Start();

    // Free-use stocks (the configured free count while nothing is stored).
    int helpShuffle_count() const { return Stock(0); }
    int helpTop_count() const { return Stock(1); }
    int helpBottom_count() const { return Stock(2); }
    void helpShuffle_count(int value) { SetStock(0, value); }
    void helpTop_count(int value) { SetStock(1, value); }
    void helpBottom_count(int value) { SetStock(2, value); }
    int Stock(int hint) const;
    void SetStock(int hint, int value);

    // Grants (or takes, when negative) free uses of hint 0, 1 or 2; the badges stay as they are.
    void HelpButton_ChangeCount(int hint, int changeCount) override;
    void Button_help(int hint);
    void RefreshText(int hint);
    // The board confirmed the waiting hint: pay for it.
    void UseHelp_Event();
    void UseHelp_Done(int hint);
    // The board's shuffle changed the layout: pay for it.
    void ShuffleUsed_Event();
    void ShuffleAvailable_Event(const EventArgs& args);
    void ShowShuffleAvailable(bool available);
    void BtnActivation_instagramStory();
    void BtnActivatoin_WordsPotEvent();

    int LevelCurrent() const;
    int LevelLast() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A manager whose bar was never shown never wakes, so it gets no OnDestroy: the price
    // subscription that FirstTimeCheck made is dropped here.
    ~HelpButtonManager() override;

  private:
    void DropPrices();
    void OnHelpButtonData(const HelpButton_Remote& data);
    void Subscribe(bool on);
    bool pricesSubscribed_ = false;
};

}  // namespace tilefall
