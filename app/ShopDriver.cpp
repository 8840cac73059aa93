/*
 * Plays the shop's screens by tapping the scene's own buttons and letting game time run until the
 * wanted menu shows. Most steps follow one pattern: look an object up by name, tap it, wait for
 * the menu with a limit, then run a little longer so that the screen settles. Buying builds on the
 * steps that open and leave the shop, while the two offer pop-ups are not tapped open: their
 * conditions are met first and the menu is then set directly. Lookups that find nothing pass null
 * along.
 */
#include "app/ShopDriver.h"

#include <algorithm>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "core/DateTime.h"
#include "economy/CoinInfo.h"
#include "economy/PurchaseLedger.h"
#include "economy/RemoveAdsBtn.h"
#include "economy/ShopBtn.h"
#include "economy/SpecialPackageBtn.h"
#include "economy/SpecialPackageMenu.h"
#include "economy/ThemeOffer.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "shell/BackgroundManager.h"
#include "shell/ButtonManager.h"
#include "shell/MainMenu.h"

namespace tilefall {

namespace {

// Walks down one child name at a time. Once a name is not found the null is carried through the
// rest of the path, so callers may pass the result of a failed Find.
engine::GameObject* Child(engine::GameObject* o, std::initializer_list<const char*> path) {
    for (const char* name : path) o = o ? o->FindChild(name) : nullptr;
    return o;
}

// The list's button of a pack (by its product id), when it shows.
engine::GameObject* PackButton(engine::GameObject* content, const std::string& pack) {
    if (!content) return nullptr;
    // The loop has no count to stop at: it ends when GetChild gives null for an index past the
    // last child.
    for (std::size_t i = 0; engine::GameObject* b = content->GetChild(i); ++i) {
        if (!b->activeSelf()) continue;
        if (auto* c = b->GetComponent<ShopBtn>(); c && c->pack().packName == pack) return b;
        if (auto* c = b->GetComponent<SpecialPackageBtn>(); c && c->package().packName == pack) return b;
        // A remove-ads button is not compared by product id: the object's name must be "NoAds" and
        // the id must contain that text.
        if (b->GetComponent<RemoveAdsBtn>() && b->name == "NoAds" && pack.find("NoAds") != std::string::npos)
            return b;
    }
    return nullptr;
}

}  // namespace

bool ShopDriver::OpenShop() {
    // Already in the shop, it returns at once without a tap, so other steps can call it just to
    // make sure.
    if (game_.InMenu(MenuEnum::shop)) return true;
    game_.Tap(game_.Find("CoinButton"));
    const bool ok = game_.RunUntil([this] { return game_.InMenu(MenuEnum::shop); }, 3);
    // The result is taken before this pause, which only lets the screen settle.
    game_.RunFor(0.8);
    return ok;
}

bool ShopDriver::ToAfterShop() {
    if (!OpenShop()) return false;
    game_.Tap(game_.Find("BackButton"));
    const bool ok = game_.RunUntil([this] { return game_.InMenu(MenuEnum::afterShop); }, 3);
    game_.RunFor(0.8);
    return ok;
}

bool ShopDriver::ClosePopUps() {
    // Two passes, because one kind of pop-up may follow the other. A pass that finds neither ends
    // with true whatever menu is showing; after two closings the main menu itself must be showing.
    for (int i = 0; i < 2; ++i) {
        const char* holder = game_.InMenu(MenuEnum::specialPackage) ? "SpecialPackage"
                             : game_.InMenu(MenuEnum::themeOffer)   ? "ThemeOffer"
                                                                    : nullptr;
        if (!holder) return true;
        game_.Tap(Child(game_.Find(holder), {"Card", "Close"}));
        game_.RunUntil([this] { return game_.InMenu(MenuEnum::main); }, 3);
        game_.RunFor(0.8);
    }
    return game_.InMenu(MenuEnum::main);
}

PurchaseLedger* ShopDriver::Ledger() {
    engine::GameObject* counter = game_.Find("CoinCounter");
    return counter ? counter->GetComponent<PurchaseLedger>() : nullptr;
}

int ShopDriver::Purchases() {
    const PurchaseLedger* ledger = Ledger();
    return ledger ? ledger->delivered() : 0;
}

// True means that the steps were gone through, not that coins arrived: compare "coins" with
// "coinsAfter" and look at "purchases" for that. Without a coin counter both amounts are printed
// as 0.
bool ShopDriver::Buy(const std::string& pack, std::ostream& out, std::string& error) {
    engine::GameObject* counter = game_.Find("CoinCounter");
    const CoinInfo* coins = counter ? counter->GetComponent<CoinInfo>() : nullptr;
    // Read before the shop opens; the same component is read again at the end for the amount after
    // the purchase.
    const int before = coins ? coins->coin_value : 0;
    if (!OpenShop()) {
        error = "the shop did not open";
        return false;
    }
    engine::GameObject* button = PackButton(Child(game_.Find("Shop"), {"Viewport", "Content"}), pack);
    if (!button) {
        error = "the shop shows no pack \"" + pack + "\"";
        return false;
    }
    game_.Tap(button);
    game_.RunFor(0.5);
    engine::GameObject* card = game_.Find("StoreConfirm");
    if (card && card->activeSelf()) {
        game_.RunFor(0.3);
        game_.Tap(Child(card, {"Card", "Buy"}));
    }
    game_.RunFor(2.0);  // the toast and the coins' flight
    // This goes through OpenShop again, so a purchase that left the shop leads back into it before
    // the back button is tapped.
    if (!ToAfterShop()) {
        error = "the after-shop screen did not show";
        return false;
    }
    game_.Tap(Child(game_.Find("AfterShop"), {"Card", "Close"}));
    game_.RunUntil([this] { return game_.InMenu(MenuEnum::main); }, 3);
    game_.RunFor(0.8);
    out << nlohmann::json{{"buy", pack},
                          {"coins", before},
                          {"coinsAfter", coins ? coins->coin_value : 0},
                          {"purchases", Purchases()}}
               .dump()
        << std::endl;
    return true;
}

bool ShopDriver::ShowSpecialPackage() {
    engine::GameObject* holder = game_.Find("SpecialPackage");
    SpecialPackageMenu* menu = holder ? holder->GetComponent<SpecialPackageMenu>() : nullptr;
    if (!menu || !game_.Buttons()) return false;
    // Raises the count of starts to at least 10 and keeps a higher one. It has to come before
    // FirstTimeCheck, whose refusal ends the attempt.
    MainMenu::appOpen_counter(std::max(MainMenu::appOpen_counter(), 10));
    if (!menu->FirstTimeCheck()) return false;
    game_.Buttons()->SetNextMenu(MenuEnum::specialPackage);
    game_.RunFor(1.2);  // the countdown starts after its first steps
    return game_.InMenu(MenuEnum::specialPackage);
}

bool ShopDriver::ShowThemeOffer() {
    GameWorld& world = game_.world();
    const int current = engine::Preferences::Current().GetInt(BackgroundManager::kIndexKey, 0);
    // The next background wraps round: with 5 of them and the last one current, (4 + 1) % 5 gives
    // 0. The max keeps the division valid when the list is empty.
    const BackgroundClass* offered =
        world.backgrounds.At((current + 1) % std::max(1, world.backgrounds.Count()));
    if (!offered) return false;
    // Started yesterday with a length of 7 days, the offer has the present moment inside its
    // window. It is put into the configuration before FirstTimeCheck is asked.
    const nlohmann::json offer{{"isThemeOfferActive", true},
                               {"name", offered->Name},
                               {"id", "shot_" + offered->Name},
                               {"startDate", DateTime::Now().AddDays(-1).ToString()},
                               {"dayDuration", 7},
                               {"titleKey", "themeOffer_title"},
                               {"contentKey", "themeOffer_content"}};
    world.config.themeOffer.UpdateFromText(offer.dump());
    engine::GameObject* holder = game_.Find("ThemeOffer");
    ThemeOffer* theme = holder ? holder->GetComponent<ThemeOffer>() : nullptr;
    if (!theme || !theme->FirstTimeCheck() || !game_.Buttons()) return false;
    game_.Buttons()->SetNextMenu(MenuEnum::themeOffer);
    game_.RunFor(0.8);
    return game_.InMenu(MenuEnum::themeOffer);
}

}  // namespace tilefall
