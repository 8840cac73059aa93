#pragma once
// The app store, as the game sees it: the products it sells with their prices in the player's
// currency, a purchase that ends completed (with a transaction id and a receipt), cancelled,
// failed or pending, the finishing of a transaction once its contents are delivered, the
// non-consumables the player owns, and the transactions completed but not yet finished (a
// purchase that completed while the game was not running, or before its delivery ended).
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct StoreProduct {
    std::string id;
    // The price in US dollars that the catalogue gives; a real store answers with its own.
    float priceUsd = 0;
    // Bought once and owned for good (the no-adverts offer) rather than used up.
    bool nonConsumable = false;
};

enum class PurchaseState { completed, cancelled, failed, pending };

struct PurchaseResult {
    PurchaseState state = PurchaseState::failed;
    std::string productId;
    std::string transactionId;
    std::string receipt;
    // Why a purchase failed, for the log.
    std::string message;
};

const char* ToString(PurchaseState state);
// "$4.99": a catalogue price as a store without its own prices shows it; "" for none.
std::string UsdPrice(float priceUsd);

class Store {
  public:
    using Done = std::function<void(const PurchaseResult&)>;
    virtual ~Store() = default;

    // Whether purchases can be made at all on this device.
    virtual bool Available() const = 0;
    // Tells the store what the game sells (the shop does, each time it lists its offers).
    virtual void SetProducts(const std::vector<StoreProduct>& products) = 0;
    // The product's price as the store shows it in the player's currency; "" when unknown.
    virtual std::string LocalizedPrice(const std::string& productId) const = 0;
    // Starts a purchase; `done` is called once with its end (at once or later, on the main thread).
    virtual void Purchase(const std::string& productId, Done done) = 0;
    // The contents of a completed transaction have been delivered: it leaves the undelivered list.
    virtual void Finish(const std::string& transactionId) = 0;
    // Completed transactions whose delivery has not been finished, oldest first.
    virtual std::vector<PurchaseResult> Undelivered() const = 0;
    // The non-consumable products the player owns.
    virtual std::vector<std::string> Owned() const = 0;

    // A store that shows its own confirmation card asks the game to draw it: `onConfirm` is
    // called with the product and its price while a purchase waits, and the card answers with
    // Confirm(true) to buy, Confirm(false) to back out. Stores without a card never call it.
    std::function<void(const std::string& productId, const std::string& price)> onConfirm;
    virtual bool AwaitingConfirmation() const { return false; }
    virtual void Confirm(bool /*accepted*/) {}
};

}  // namespace platform
