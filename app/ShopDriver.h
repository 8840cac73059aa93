#pragma once
// Drives the shop in the headless tools as a player would: opens it from the coin counter, buys a
// pack through the store's confirmation card, leaves through the after-shop screen, closes the
// start-up offers, and brings the offers' pop-ups up for a screenshot.
#include <ostream>
#include <string>

namespace tilefall {

class HeadlessGame;
class PurchaseLedger;

class ShopDriver {
  public:
    explicit ShopDriver(HeadlessGame& game) : game_(game) {}

    // The coin counter's button opens the shop; true once it shows.
    bool OpenShop();
    // From the shop, the back button leads to the after-shop screen; true once it shows.
    bool ToAfterShop();
    // Closes a special-package or theme-offer pop-up the main menu offered; true when none is left.
    bool ClosePopUps();
    // Opens the shop, taps the pack's button, buys it on the store's card (when one shows) and
    // leaves the shop for the main menu; prints {"buy": PACK, "coins": before, "coinsAfter": after,
    // "purchases": n}. False with `error` when a step did not happen.
    bool Buy(const std::string& pack, std::ostream& out, std::string& error);
    // The special-package pop-up with its package due now (the starts it waits for counted).
    bool ShowSpecialPackage();
    // The theme offer of the first background after the current one, running from yesterday.
    bool ShowThemeOffer();

    PurchaseLedger* Ledger();
    // Purchases delivered in this scene.
    int Purchases();

  private:
    HeadlessGame& game_;
};

}  // namespace tilefall
