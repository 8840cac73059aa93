#pragma once
// The coin counter and the player's balance: a whole number from 0 up to the largest 32-bit
// value, kept under "coin" after every change. Earned coins fly from where they were won to the
// counter (CoinSplash); the counter text changes when they arrive, with a bounce.
#include <cstdint>
#include <string>

#include "core/config/HelpButton_Remote.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

namespace platform {
class Analytics;
}

namespace tilefall {

class CoinSplash;
class HelpButton_RemoteConfigData;

class CoinInfo : public engine::Component {
  public:
    static constexpr int kDefaultCoins = 250;
    static constexpr const char* kCoinKey = "coin";

    // ---- set when the scene is built ----
    engine::Ref<CoinSplash> coinSplash_script;
    int coin_value = kDefaultCoins;
    engine::Ref<engine::Text> coin_text;
    engine::Ref<engine::GameObject> coinImgae_transform;
    engine::Ref<engine::Animator> coinAnimator;
    engine::Ref<engine::GameObject> coinBackground_rect;
    HelpButton_RemoteConfigData* helpButton_data = nullptr;
    // Where coin flows and shop openings are logged; nothing is logged without it.
    platform::Analytics* analytics = nullptr;

    // balance + targetChange, kept within [0, INT32_MAX]; reported and stored. The text stays.
    void Coin_setValue(int targetChange);
    // Coin_setValue, then the counter shows the new balance.
    void Coin_ChangeInstant(int targetChange);
    // Adds the coins now; a coin flies from targetStart (world position) and the counter
    // refreshes when it arrives.
    void Coin_IncreaseSplash(engine::Vec2 targetStart, int coinAmount);
    // The flight alone, for coins already in the balance (paid when they were won): the counter
    // shows the balance when the coin arrives.
    void Coin_ShowSplash(engine::Vec2 targetStart, int coinAmount);
    // balance >= |price|.
    bool Coin_isEnough(int price) const;
    void Coin_setText();
    // The stored balance, or the one in memory when nothing is stored.
    int coinPrefs() const;
    void AnalyticEvent_ShopOpen();

    // The balance after adding `change` to `balance`, clamped to [0, INT32_MAX].
    static int ClampedSum(int balance, std::int64_t change);

    void Start() override;
    void OnDestroy() override;

  private:
    void Coin_setSize();
    void LoadBalance(const HelpButton_Remote& data);
    bool subscribed_ = false;
};

}  // namespace tilefall
