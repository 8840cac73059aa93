/*
 * Turns store purchases into granted packs, at most once per recorded transaction. Start gives the
 * store its product list and restores the no-adverts offer, the first Update delivers what the
 * store still lists as undelivered, and Buy starts a purchase whose result returns through
 * OnPurchase. Both routes end in Deliver, which records, grants and then finishes the transaction.
 */
#include "economy/PurchaseLedger.h"

#include "economy/ShopManager.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "platform/Analytics.h"

namespace tilefall {

void PurchaseLedger::Start() {
    if (store && shop) store->SetProducts(shop->Products());
    RestoreOwned();
}

void PurchaseLedger::Update() {
    // After every component's Start of the first frame, so the balance is loaded.
    if (startDelivered_) return;
    startDelivered_ = true;
    DeliverUndelivered();
}

void PurchaseLedger::OnDestroy() {
    // A purchase still waiting on its confirmation card is cancelled with the scene.
    alive_ = false;
    // alive_ is cleared first, so a result reported during this call does not reach OnPurchase.
    if (store && store->AwaitingConfirmation()) store->Confirm(false);
}

void PurchaseLedger::Buy(const selectedPack_Class& pack) {
    if (!store || !store->Available()) {
        engine::Log::Warning("shop: purchases are not available here, " + pack.packName + " is not bought");
        if (toast_storeUnavailable) toast_storeUnavailable();
        return;
    }
    if (shop) store->SetProducts(shop->Products());
    buying_ = pack;
    store->Purchase(pack.packName, [this](const platform::PurchaseResult& result) {
        if (alive_) OnPurchase(result);
    });
}

void PurchaseLedger::OnPurchase(const platform::PurchaseResult& result) {
    engine::Log::Info("shop: purchase of " + result.productId + " " + platform::ToString(result.state) +
                      (result.message.empty() ? "" : ": " + result.message));
    switch (result.state) {
        case platform::PurchaseState::completed:
            Deliver(result);
            break;
        case platform::PurchaseState::pending:
            if (toast_purchasePending) toast_purchasePending();
            break;
        case platform::PurchaseState::cancelled:
        case platform::PurchaseState::failed:
            break;
    }
}

// Returns true only when this call granted the pack. An empty transaction id is refused, since all
// such purchases would share one record key.
bool PurchaseLedger::Deliver(const platform::PurchaseResult& purchase) {
    if (purchase.state != platform::PurchaseState::completed || purchase.transactionId.empty()) return false;
    auto& prefs = engine::Preferences::Current();
    const std::string key = kDeliveredPrefix + purchase.transactionId;
    if (prefs.HasKey(key)) {
        engine::Log::Info("shop: transaction " + purchase.transactionId + " was delivered already");
        // Reached, for example, when the game was killed after the batch but before Finish: the
        // store is told again and nothing is granted twice.
        if (store) store->Finish(purchase.transactionId);
        return false;
    }
    selectedPack_Class pack;
    if (!shop || !shop->FindPack(purchase.productId, pack)) {
        engine::Log::Error("shop: the bought pack " + purchase.productId +
                           " is not in the catalogue; transaction " + purchase.transactionId +
                           " waits for it");
        // No record is written and Finish is not called, so a later start can try again once the
        // catalogue has the pack.
        if (analytics) analytics->main.LogEvent("ShopManager_ColletPack_CantFind");
        return false;
    }
    // Only the coins' start position comes from the pack passed to Buy; the rest is the
    // catalogue's entry.
    if (buying_.packName == pack.packName) pack.coinPos = buying_.coinPos;
    {
        // The record and the grant land together: a game killed before the batch ends has
        // neither (the store still lists the transaction), after it both.
        engine::Preferences::Batch batch(prefs);
        prefs.SetString(key, purchase.productId);
        shop->SelectedPack_ColletPack(pack);
    }
    // Comes after the batch has closed. Finishing earlier would let a kill in between lose a paid
    // pack.
    if (store) store->Finish(purchase.transactionId);
    ++delivered_;
    engine::Log::Info("shop: delivered " + purchase.productId + " (transaction " + purchase.transactionId +
                      ")");
    return true;
}

void PurchaseLedger::DeliverUndelivered() {
    if (!store) return;
    // The list may include transactions already granted; Deliver recognises them by their record.
    for (const platform::PurchaseResult& purchase : store->Undelivered()) Deliver(purchase);
}

void PurchaseLedger::RestoreOwned() {
    if (!store || !setNoAdsHasBought) return;
    for (const std::string& product : store->Owned()) {
        // Matches any product whose id contains "NoAds", with that exact case; the first match
        // settles it.
        if (product.find("NoAds") == std::string::npos) continue;
        if (noAdsHasBought && noAdsHasBought()) return;
        engine::Log::Info("shop: the no-adverts offer " + product + " is owned, adverts stay off");
        setNoAdsHasBought();
        return;
    }
}

}  // namespace tilefall
