// The shop and its offers: the shop screen's catalogue, store and advertising side, its button
// templates, the purchase ledger on the coin counter, the special-package and theme-offer pop-ups
// in the main menu's queue, the after-shop screen's advert, the shop badge and the store's
// confirmation card.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "app/ThemeTint.h"
#include "economy/AfterShop.h"
#include "economy/CoinInfo.h"
#include "economy/PurchaseLedger.h"
#include "economy/RemoveAdsBtn.h"
#include "economy/ShopBadgeManager.h"
#include "economy/ShopBtn.h"
#include "economy/ShopManager.h"
#include "economy/SpecialPackageBtn.h"
#include "economy/SpecialPackageMenu.h"
#include "economy/StoreConfirmCard.h"
#include "economy/ThemeOffer.h"
#include "engine/GameObject.h"
#include "play/HelpButtonManager.h"
#include "play/Toast.h"
#include "shell/BackgroundManager.h"
#include "shell/ButtonManager.h"
#include "shell/MainMenu.h"

namespace tilefall {

namespace {

// Connects the shop, the purchase ledger, the store's confirmation card and the offers that wait
// in the main menu's queue. The shop gets factories that build its buttons on demand, and Follow
// finishes each one with its theme tints and its press. Shop and ledger point at each other and
// share one store. Advert state reaches them through small callables, which keep both free of the
// advert gate's type. Inside WireShop the shop's callables must be set before the ledger copies
// them.
template <class T>
T* Follow(ShopButtonParts<T> parts, GameWorld& world, std::function<void()> press) {
    for (ThemeTint* tint : parts.tints) tint->Follow(world.uiColor, world.events.colorThemeChanged);
    Presses::Click(world.audioService, parts.press, std::move(press));
    return parts.button;
}

// Each factory builds the button art under the given parent, binds the press and returns the
// button component. Buttons made later therefore get the same wiring as those present from the
// start.
void WireTemplates(ShopManager* shop, SpecialPackageMenu* menu, GameWorld& world) {
    // The factories outlive this call, so they capture a plain pointer to the world by value.
    GameWorld* w = &world;
    shop->shopBtnTemplate = [w](engine::GameObject* parent, bool big) {
        auto parts = ShopArt::BuildPackButton(*parent, *w, big);
        // The button is read out before the call below, because parts is moved in that same call
        // and C++ does not fix the order in which arguments are evaluated.
        ShopBtn* b = parts.button;
        return Follow(std::move(parts), *w, [b] { b->Button_ShopPack(); });
    };
    shop->specialBtnTemplate = [w, menu](engine::GameObject* parent, bool big) {
        auto parts = ShopArt::BuildPackageButton(*parent, *w, big);
        SpecialPackageBtn* b = parts.button;
        // A package button needs its menu before it can be pressed. The pop-up's own button does
        // not come from this factory and is given its menu in WireShop.
        b->menu = menu;
        return Follow(std::move(parts), *w, [b] { b->Button_ShopPack(); });
    };
    shop->removeAdsTemplate = [w](engine::GameObject* parent) {
        auto parts = ShopArt::BuildNoAdsButton(*parent, *w);
        RemoveAdsBtn* b = parts.button;
        return Follow(std::move(parts), *w, [b] { b->Button_ShopPack(); });
    };
}

}  // namespace

void WireShop(MainSceneParts& p, GameWorld& world) {
    ShopParts& s = p.shop;
    ShopManager* shop = s.manager;
    ButtonManager* buttons = p.managers.buttons;
    AdvertGate* adverts = &world.adverts;
    Toast* toast = p.toast.toast;
    platform::Store* store = world.store.get();

    shop->coinInfo_script = p.coins.coins;
    shop->helpButtonManager_script = p.hints.manager;
    shop->shop_data = &world.config.shop;
    shop->special_data = &world.config.specialPackage;
    shop->ad_data = &world.config.ad;
    shop->specialPackageMenu = s.specialMenu;
    shop->ledger = p.coins.ledger;
    shop->store = store;
    shop->hideBanner = [adverts] { adverts->HideBanner(); };
    shop->shopClosed = [adverts] { adverts->ShopClosed(); };
    // Asked afresh at each call, so a purchase made during the session shows at once; a bool
    // stored here would go stale.
    shop->noAdsHasBought = [adverts] { return adverts->NoAdsHasBought(); };
    shop->setNoAdsHasBought = [adverts] { adverts->SetNoAdsHasBought(); };
    shop->toast_shopDone = [toast] { toast->SetData(ToastEnum::shopDone, {}); };
    WireTemplates(shop, s.specialMenu, world);

    PurchaseLedger* ledger = p.coins.ledger;
    ledger->store = store;
    ledger->shop = shop;
    ledger->analytics = &world.analytics;
    // Copies the shop's callables as they stand now. Moved above their assignment, these two lines
    // would hand the ledger empty ones.
    ledger->noAdsHasBought = shop->noAdsHasBought;
    ledger->setNoAdsHasBought = shop->setNoAdsHasBought;
    ledger->toast_storeUnavailable = [toast] { toast->SetData(ToastEnum::storeUnavailable, {}); };
    ledger->toast_purchasePending = [toast] { toast->SetData(ToastEnum::purchasePending, {}); };

    // The store's card shows the pack's name and price; its buttons answer the store.
    s.card->store = store;
    // The store belongs to the world and may outlast this scene's card, so the callback holds a
    // Ref and tests it at each call. The raw shop pointer is used only once that test has passed.
    engine::Ref<StoreConfirmCard> card = s.card;
    // Assignment replaces the handler of an earlier scene, so a rebuilt scene leaves just one card
    // answering the store.
    store->onConfirm = [card, shop](const std::string& productId, const std::string& price) {
        if (StoreConfirmCard* c = card.get()) c->Show(shop->PackLabel(productId), price);
    };
    StoreConfirmCard* confirm = s.card;
    Presses::Click(world.audioService, s.confirmBuy, [confirm] { confirm->Button_Buy(); });
    Presses::Click(world.audioService, s.confirmCancel, [confirm] { confirm->Button_Cancel(); });

    // The special-package pop-up and the theme offer wait in the main menu's queue.
    SpecialPackageMenu* special = s.specialMenu;
    special->special_data = &world.config.specialPackage;
    special->shopManager = shop;
    special->buttonManager_script = buttons;
    special->appOpenCount = [] { return MainMenu::appOpen_counter(); };
    special->popUpBtn->menu = special;
    for (ThemeTint* tint : s.specialButton.tints) tint->Follow(world.uiColor, world.events.colorThemeChanged);
    SpecialPackageBtn* popUpBtn = special->popUpBtn;
    Presses::Click(world.audioService, s.specialButton.press, [popUpBtn] { popUpBtn->Button_ShopPack(); });
    Presses::Click(world.audioService, s.specialClose, [buttons] { buttons->BackMenu(); });
    MainMenu* menu = p.mainMenu.menu;
    // The entry puts the pop-up in the queue, and the check registered under the same enum value
    // decides whether it may show. This one is pushed before the theme offer, so it stands ahead
    // of it in the list.
    menu->popUp_List.push_back({"specialPackage", false, PopUpEnum::specialPackage});
    menu->SetPopUpCheck(PopUpEnum::specialPackage, [special] { return special->FirstTimeCheck(); });

    ThemeOffer* theme = s.theme;
    theme->themeOffer_data = &world.config.themeOffer;
    theme->backgrounds = &world.backgrounds;
    BackgroundManager* backgrounds = p.backgrounds.manager;
    theme->selectBackground = [backgrounds](int index) {
        backgrounds->SelectedBackground_inBackgroundMenu(index);
    };
    menu->popUp_List.push_back({"themeOffer", false, PopUpEnum::themeOffer});
    menu->SetPopUpCheck(PopUpEnum::themeOffer, [theme] { return theme->FirstTimeCheck(); });
    Presses::Click(world.audioService, s.themeUse, [theme] { theme->Button_UseBackground(); });
    Presses::Click(world.audioService, s.themeClose, [buttons] { buttons->BackMenu(); });

    AfterShop* after = s.after;
    after->ad_data = &world.config.ad;
    after->coinInfo_script = p.coins.coins;
    after->rewardedAdReady = [adverts] { return adverts->RewardedAdReady(); };
    // The placement and the completion callback pass straight through to the advert gate; done is
    // moved, since this wrapper has no further use for it.
    after->showRewarded = [adverts](const std::string& placement, std::function<void(bool)> done) {
        adverts->ShowRewarded(placement, std::move(done));
    };
    Presses::Click(world.audioService, s.afterAdvert, [after] { after->Button_ShowAd(); });
    Presses::Click(world.audioService, s.afterClose, [buttons] { buttons->BackMenu(); });

    ShopBadgeManager* badge = p.coins.badge;
    badge->shop_data = &world.config.shop;
    badge->levelNumbers = &world.levelNumbers;
    // The flag lives in the world, so its value survives a rebuild of the scene.
    badge->showThisRun = &world.shopBadgeThisRun;

    for (ThemeTint* tint : s.tints) tint->Follow(world.uiColor, world.events.colorThemeChanged);
}

}  // namespace tilefall
