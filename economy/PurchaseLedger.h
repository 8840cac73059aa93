#pragma once
// The store's side of the shop: buys the picked offer and grants only what the store reports as
// a completed purchase, each transaction exactly once. The transaction id is recorded in the
// preferences store in the same batch as the grant, and the transaction is finished with the
// store after it; at start the completed but undelivered transactions are delivered, and the
// no-adverts offer is restored from the owned products.
#include <functional>
#include <string>

#include "economy/selectedPack_Class.h"
#include "engine/Component.h"
#include "platform/Store.h"

namespace platform {
class Analytics;
}

namespace tilefall {

class ShopManager;

class PurchaseLedger : public engine::Component {
  public:
    static constexpr const char* kDeliveredPrefix = "purchaseDelivered_";

    platform::Store* store = nullptr;
    ShopManager* shop = nullptr;
    platform::Analytics* analytics = nullptr;
    std::function<bool()> noAdsHasBought;
    std::function<void()> setNoAdsHasBought;
    // Message toasts: no store on this device; the purchase waits for approval.
    std::function<void()> toast_storeUnavailable;
    std::function<void()> toast_purchasePending;

    void Start() override;
    // The first frame delivers what earlier runs left undelivered.
    void Update() override;
    void OnDestroy() override;

    void Buy(const selectedPack_Class& pack);
    // Delivers a completed transaction once; false when it was not (already, or not found).
    bool Deliver(const platform::PurchaseResult& purchase);
    void DeliverUndelivered();
    void RestoreOwned();

    // Purchases delivered while this scene ran.
    int delivered() const { return delivered_; }

  private:
    void OnPurchase(const platform::PurchaseResult& result);
    selectedPack_Class buying_;
    bool alive_ = true;
    bool startDelivered_ = false;
    int delivered_ = 0;
};

}  // namespace tilefall
