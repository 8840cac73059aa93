/*
 * Sells hints in two steps: Button_help checks that the player can pay and raises a request, and
 * UseHelp_Done charges when a "used" event comes back. Between the two, useHelp_int remembers
 * which top or bottom hint is waiting. Stocks live in the preferences, prices in helpCoins, which
 * the configuration callback overwrites. The board events are heard only while enabled, whereas
 * the price subscription lasts until destruction.
 */
#include "play/HelpButtonManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "board/BoardAudio.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "core/config/HelpButton_RemoteConfigData.h"
#include "economy/CoinInfo.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "platform/Analytics.h"
#include "play/HelpButtonEnable.h"
#include "play/Toast.h"

namespace tilefall {

namespace {

using Listener = GameEvent::Listener;
using Fetch = RemoteConfigData<HelpButton_Remote>::Listener;

// Indexed by hint number, in the same order as kStockKeys. Hint 1 on level 12 is logged as
// "help:topHelp:12" with event name "topHelp".
constexpr const char* kDesignNames[HelpButtonManager::kHintCount] = {
    "help:shuffle:", "help:topHelp:", "help:bottomHelp:"};
constexpr const char* kEventNames[HelpButtonManager::kHintCount] = {"shuffle", "topHelp", "bottomHelp"};

bool ValidHint(int hint) {
    return hint >= 0 && hint < HelpButtonManager::kHintCount;
}

// Switches the text's parent, so the whole badge goes with it; a text without a parent is switched
// itself.
void ShowBadge(const engine::Ref<engine::Text>& text, bool show) {
    if (!text) return;
    engine::GameObject* badge = text->gameObject().parent();
    (badge ? badge : &text->gameObject())->SetActive(show);
}

// Adding and removing share one template argument, so both build the listener from the same
// handler.
template <auto Handler>
void Hear(GameEvent* event, HelpButtonManager* self, bool on) {
    if (!event) return;
    if (on)
        event->RegisterListener(Listener::Make<Handler>(self));
    else
        event->UnRegisterListener(Listener::Make<Handler>(self));
}

}  // namespace

int HelpButtonManager::Stock(int hint) const {
    if (!ValidHint(hint)) return 0;
    int fallback = 0;
    if (helpButton_data) {
        const auto& d = helpButton_data->data();
        fallback = hint == 0 ? d.shuffle_Count : hint == 1 ? d.topHelp_Count : d.bottomHelp_Count;
    }
    return engine::Preferences::Current().GetInt(kStockKeys[hint], fallback);
}

void HelpButtonManager::SetStock(int hint, int value) {
    if (ValidHint(hint)) engine::Preferences::Current().SetInt(kStockKeys[hint], value);
}

// Starts from Stock, so a first change builds on the configured count: 3 configured plus 2 granted
// stores 5. A result below zero is stored too, and counts as no stock wherever it is tested.
void HelpButtonManager::HelpButton_ChangeCount(int hint, int changeCount) {
    if (!ValidHint(hint)) return;
    // Grants saturate instead of wrapping to a negative stock.
    const std::int64_t sum = static_cast<std::int64_t>(Stock(hint)) + changeCount;
    SetStock(hint, static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max())));
}

void HelpButtonManager::FirstTimeCheck() {
    // Repeated calls do nothing while the subscription stands, so the callback is registered once.
    if (!helpButton_data || pricesSubscribed_) return;
    pricesSubscribed_ = true;
    helpButton_data->dataAfterFetch(Fetch::Make<&HelpButtonManager::OnHelpButtonData>(this));
}

// Replaces the built-in prices 5, 2 and 3. The coin labels are not touched here; HelpButton_Start
// writes them.
void HelpButtonManager::OnHelpButtonData(const HelpButton_Remote& data) {
    helpCoins = {data.shuffle_Coin, data.topHelp_Coin, data.bottomHelp_Coin};
    // The affordability check compares against the price's size; a negative price would pay the
    // player for every hint, so it is charged as its size too.
    for (int& price : helpCoins) {
        if (price >= 0) continue;
        engine::Log::Warning("hint price " + std::to_string(price) + " is negative; charging " +
                             std::to_string(-static_cast<long long>(price)));
        // A price of -5 becomes 5. The lowest int has no positive counterpart, so it becomes the
        // highest int instead of overflowing.
        price = price == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -price;
    }
}

void HelpButtonManager::HelpButton_Start() {
    for (int i = 0; i < kHintCount; i++) {
        RefreshText(i);
        if (coinText[i]) coinText[i]->SetText(std::to_string(helpCoins[i]));
    }
}

void HelpButtonManager::RefreshText(int hint) {
    if (!ValidHint(hint)) return;
    const int stock = Stock(hint);
    // Exactly one of the two badges is on: the count while free uses remain, otherwise the price.
    ShowBadge(countText[hint], stock > 0);
    ShowBadge(coinText[hint], stock <= 0);
    if (stock > 0 && countText[hint]) countText[hint]->SetText(std::to_string(stock));
}

void HelpButtonManager::Button_help(int hint) {
    if (!ValidHint(hint)) return;
    if (hint == 0 && !shuffleAvailable) {
        // Nothing to shuffle: no charge, no shop, only a word why.
        if (toast) toast->SetData(ToastEnum::noShuffle, "");
        return;
    }
    // A free use is enough by itself. With stock 0 and price 5 the player needs 5 coins, and an
    // unset coinInfo_script counts as unable to pay. Nothing is deducted yet.
    if (Stock(hint) < 1 && !(coinInfo_script && coinInfo_script->Coin_isEnough(helpCoins[hint]))) {
        if (analytics) analytics->LogDesignEvent("ShopOpen_lowCoin", "ShopOpen_lowCoin");
        if (openShop) openShop();
        return;
    }
    // Set before the raise, because a "used" event answered during Raise already reads it.
    useHelp_int = hint;
    switch (hint) {
        case 0:
            // Paid when the board confirms a changed layout (ShuffleUsed_Event).
            if (shuffleEvent) shuffleEvent->Raise();
            // The flag was true when this method began, so false here means it changed during the
            // raise.
            if (!shuffleAvailable && toast) toast->SetData(ToastEnum::noShuffle, "");
            break;
        case 1:
            if (topHelpEvent) topHelpEvent->Raise();
            break;
        default:
            if (bottomHelpEvent) bottomHelpEvent->Raise();
            break;
    }
}

void HelpButtonManager::UseHelp_Event() {
    UseHelp_Done(useHelp_int);
}

// Stock is read again at confirmation, so the payment follows the state at that time. Stock 3
// becomes 2 and costs no coins; stock 0 with price 2 takes 2 coins.
void HelpButtonManager::UseHelp_Done(int hint) {
    if (!ValidHint(hint)) return;
    const int stock = Stock(hint);
    if (stock < 1) {
        if (coinInfo_script) coinInfo_script->Coin_ChangeInstant(-helpCoins[hint]);
    } else {
        SetStock(hint, stock - 1);
    }
    if (analytics)
        analytics->LogDesignEvent(kDesignNames[hint] + std::to_string(LevelCurrent()), kEventNames[hint]);
    // Comes after the payment, so using the last free hint turns the count badge into the price
    // badge.
    RefreshText(hint);
}

void HelpButtonManager::ShuffleUsed_Event() {
    // Names hint 0 outright instead of reading useHelp_int, so a shuffle is charged as a shuffle
    // whichever hint was requested last.
    UseHelp_Done(0);
    if (audio) audio->Item_Play("game_shuffleBtn", 1.f);
}

void HelpButtonManager::ShuffleAvailable_Event(const EventArgs& args) {
    const bool* available = GameEvent::Arg<bool>(args, 0);
    // An event without a readable bool argument counts as available.
    ShowShuffleAvailable(!available || *available);
}

void HelpButtonManager::ShowShuffleAvailable(bool available) {
    shuffleAvailable = available;
    if (shuffleButtonLook) shuffleButtonLook->SetAlpha(shuffleAvailable ? 1.f : kDimmedAlpha);
}

void HelpButtonManager::BtnActivation_instagramStory() {
    if (auto* b = helpButtonEnable_instagramStory_script.get()) b->SetEnable_instagramStoryEvent(true);
}

void HelpButtonManager::BtnActivatoin_WordsPotEvent() {
    if (auto* b = helpButtonEnable_wordsPot_script.get()) b->SetEnable_wordsPotEvent(true);
}

int HelpButtonManager::LevelCurrent() const {
    return levelNumCurrent ? levelNumCurrent() : 1;
}
int HelpButtonManager::LevelLast() const {
    // The callback has priority; without it the gameplay data's counter is used, and without
    // either the level is 0.
    if (levelNumLast) return levelNumLast();
    return gameplay_data ? gameplay_data->NormalLevelCounter() : 0;
}

void HelpButtonManager::Subscribe(bool on) {
    // Top and bottom confirmations share a handler, which tells them apart by useHelp_int.
    Hear<&HelpButtonManager::UseHelp_Event>(topHelp_used_Event, this, on);
    Hear<&HelpButtonManager::UseHelp_Event>(bottomHelp_used_Event, this, on);
    Hear<&HelpButtonManager::BtnActivation_instagramStory>(enableInstagramBtn_Event, this, on);
    Hear<&HelpButtonManager::BtnActivatoin_WordsPotEvent>(EnableWordsPot_Event, this, on);
    Hear<&HelpButtonManager::ShuffleUsed_Event>(shuffle_used_Event, this, on);
    Hear<&HelpButtonManager::ShuffleAvailable_Event>(shuffleAvailable_Event, this, on);
}

void HelpButtonManager::OnEnable() {
    HelpButton_Start();
    // Asks the board directly, since availability events raised while disabled were missed.
    if (boardShuffleAvailable) ShowShuffleAvailable(boardShuffleAvailable());
    Subscribe(true);
}

void HelpButtonManager::OnDisable() {
    // The price subscription is kept, so a fetch made while the bar is hidden still updates
    // helpCoins.
    Subscribe(false);
}

void HelpButtonManager::OnDestroy() {
    DropPrices();
}

HelpButtonManager::~HelpButtonManager() {
    DropPrices();
}

// Reached from both OnDestroy and the destructor; the flag makes the second call harmless. While
// subscribed, helpButton_data must still point to a living object here.
void HelpButtonManager::DropPrices() {
    if (pricesSubscribed_ && helpButton_data)
        helpButton_data->removeFromFetch(Fetch::Make<&HelpButtonManager::OnHelpButtonData>(this));
    pricesSubscribed_ = false;
}

}  // namespace tilefall
