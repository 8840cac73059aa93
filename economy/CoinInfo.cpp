/*
 * Keeps the coin balance, saves it at each change and shows it in the counter. Changes go through
 * Coin_setValue, which leaves the counter alone; the text follows either at once through
 * Coin_setText or by way of the coin splash. At start the balance comes from the preferences, or
 * from the configured starting amount when none is saved.
 */
#include "economy/CoinInfo.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/config/HelpButton_RemoteConfigData.h"
#include "economy/CoinSplash.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "platform/Analytics.h"

namespace tilefall {

namespace {
using Fetch = RemoteConfigData<HelpButton_Remote>::Listener;
constexpr const char* kBounceState = "CoinUI_bounce";
}  // namespace

// Added in 64 bits, so the sum can't overflow before it is clamped: 50 with a change of -80 gives
// 0, and 2147483000 plus 1000 gives 2147483647.
int CoinInfo::ClampedSum(int balance, std::int64_t change) {
    const std::int64_t sum = static_cast<std::int64_t>(balance) + change;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

void CoinInfo::Coin_setValue(int targetChange) {
    coin_value = ClampedSum(coin_value, targetChange);
    const auto flow = targetChange >= 0 ? platform::SecondAnalytics::ResourceFlow::Source
                                        : platform::SecondAnalytics::ResourceFlow::Sink;
    // Widened before abs, since the lowest int has no positive counterpart. The event carries the
    // size of the requested change, and a change of zero is reported as a source.
    const float amount = static_cast<float>(std::abs(static_cast<std::int64_t>(targetChange)));
    if (analytics) analytics->second.NewResourceEvent(flow, "Coin", amount, "Gold", "Golds");
    engine::Preferences::Current().SetInt(kCoinKey, coin_value);
}

void CoinInfo::Coin_ChangeInstant(int targetChange) {
    Coin_setValue(targetChange);
    Coin_setText();
}

void CoinInfo::Coin_IncreaseSplash(engine::Vec2 targetStart, int coinAmount) {
    // The coins are booked and saved before the flight starts, so an interrupted animation doesn't
    // cost the player any.
    Coin_setValue(coinAmount);
    Coin_ShowSplash(targetStart, coinAmount);
}

void CoinInfo::Coin_ShowSplash(engine::Vec2 targetStart, int coinAmount) {
    if (CoinSplash* splash = coinSplash_script.get()) {
        // Without a counter picture to fly to, the splash ends where it starts.
        const engine::Vec2 end = coinImgae_transform ? coinImgae_transform->rect().position() : targetStart;
        splash->CoinSplash_start(targetStart, end, coinAmount);
    } else {
        // No flight to wait for: the counter shows the coins at once.
        Coin_setText();
    }
}

bool CoinInfo::Coin_isEnough(int price) const {
    // The sign of the price is ignored: 30 and -30 both need a balance of at least 30.
    if (static_cast<std::int64_t>(coin_value) >= std::abs(static_cast<std::int64_t>(price))) return true;
    engine::Log::Info("** NOT enough coin **");
    return false;
}

void CoinInfo::Coin_setText() {
    if (coin_text) coin_text->SetText(std::to_string(coin_value));
    // The bounce plays only if the controller has that state; the text is set either way.
    if (engine::Animator* a = coinAnimator.get();
        a && a->controller() && a->controller()->FindState(kBounceState) >= 0)
        a->Play(kBounceState);
    Coin_setSize();
}

void CoinInfo::Coin_setSize() {
    engine::GameObject* box = coinBackground_rect.get();
    if (!box) return;
    const int length = static_cast<int>(std::to_string(coin_value).size());
    // The box grows by 30 for each digit past the third: 999 gives 260, 1000 gives 290 and 10000
    // gives 320.
    const float width = length <= 3 ? 260.f : 260.f + 30.f * static_cast<float>(length - 3);
    box->rect().SetSizeDelta({width, box->rect().sizeDelta().y});
}

int CoinInfo::coinPrefs() const {
    return engine::Preferences::Current().GetInt(kCoinKey, coin_value);
}

void CoinInfo::AnalyticEvent_ShopOpen() {
    if (analytics) analytics->LogDesignEvent("ShopOpen_click", "ShopOpen_click");
}

// A saved balance wins over the configured start, so a later fetch can't reset the player's coins.
// The start itself isn't saved here; until the first Coin_setValue stores a balance, another fetch
// may still replace it.
void CoinInfo::LoadBalance(const HelpButton_Remote& data) {
    auto& prefs = engine::Preferences::Current();
    if (prefs.HasKey(kCoinKey)) {
        const int stored = prefs.GetInt(kCoinKey, 0);
        if (stored < 0)
            engine::Log::Warning("stored coin balance " + std::to_string(stored) + " is negative; using 0");
        coin_value = std::max(stored, 0);
    } else {
        coin_value = std::max(data.coin_start, 0);
    }
    Coin_setText();
}

void CoinInfo::Start() {
    if (!helpButton_data) {
        // With no configuration to wait for, the built-in default takes the same path, so a saved
        // balance still comes first.
        HelpButton_Remote defaults;
        defaults.coin_start = kDefaultCoins;
        LoadBalance(defaults);
        return;
    }
    subscribed_ = true;
    helpButton_data->dataAfterFetch(Fetch::Make<&CoinInfo::LoadBalance>(this));
}

void CoinInfo::OnDestroy() {
    if (subscribed_ && helpButton_data)
        helpButton_data->removeFromFetch(Fetch::Make<&CoinInfo::LoadBalance>(this));
    subscribed_ = false;
}

}  // namespace tilefall
