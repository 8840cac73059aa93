/*
 * Uses hints and collects rewards by tapping scene buttons, and judges a hint's use by the stock
 * and balance read before and after. BeginLevel clears the per-level state that UseHintsDue fills,
 * while uses_ and freeAtStart_ carry over from level to level.
 */
#include "app/AutoplayEconomy.h"

#include "app/HeadlessGame.h"
#include "economy/CoinInfo.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "play/HelpButtonManager.h"
#include "shell/BackgroundManager.h"

namespace tilefall {

namespace {
// The position here must match the index Stock takes, as both are reached with the same h.
constexpr const char* kHintHolders[3] = {"HintMix", "HintA+", "HintHint"};
}

CoinInfo* AutoplayEconomy::Coins() const {
    engine::GameObject* counter = game_.Find("CoinCounter");
    return counter ? counter->GetComponent<CoinInfo>() : nullptr;
}

int AutoplayEconomy::coins() const {
    const CoinInfo* c = Coins();
    return c ? c->coin_value : 0;
}

int AutoplayEconomy::background() const {
    return engine::Preferences::Current().GetInt(BackgroundManager::kIndexKey, 0);
}

void AutoplayEconomy::BeginLevel() {
    hintsPaid_ = 0;
    usedThisLevel_ = {};
}

void AutoplayEconomy::UseHintsDue() {
    engine::GameObject* bar = game_.Find("HintBar");
    const HelpButtonManager* hints = bar ? bar->GetComponent<HelpButtonManager>() : nullptr;
    if (!hints) return;
    for (int h = 0; h < 3; h++) {
        // Read once, before the first tap of this hint; -1 marks it as not read yet. With 2 free,
        // use counts of 0, 1 and 2 go on and 3 stops, so the third use is the paid one.
        if (freeAtStart_[h] < 0) freeAtStart_[h] = hints->Stock(h);
        if (usedThisLevel_[h] || uses_[h] > freeAtStart_[h]) continue;
        engine::GameObject* holder = bar->FindChild(kHintHolders[h]);
        engine::GameObject* button = holder ? holder->FindChild("Button") : nullptr;
        if (!button || !button->activeInHierarchy()) continue;
        const int stock = hints->Stock(h);
        const int before = coins();
        game_.Tap(button);
        // A use took a free one or charged coins; a hint the board could not apply took neither.
        if (hints->Stock(h) < stock || coins() < before) {
            uses_[h]++;
            usedThisLevel_[h] = true;
            // Adds 0 for a free use.
            hintsPaid_ += before - coins();
        }
    }
}

void AutoplayEconomy::CollectRewards() {
    engine::GameObject* menu = game_.Find("RewardMenu");
    if (menu && menu->activeInHierarchy()) game_.Tap(menu);
}

}  // namespace tilefall
