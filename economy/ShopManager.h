#pragma once
// The shop screen (menu shop): lists the no-adverts offer, the timed packages and the coin packs,
// hides the banner while it shows, and buys the offer the player picks through the store (the
// purchase ledger grants it once the store reports it completed). Also the grant operation that
// hands out one reward item of any kind.
#include <functional>
#include <string>
#include <vector>

#include "core/CurrencyEnum.h"
#include "economy/FreeHintStock.h"
#include "economy/selectedPack_Class.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"
#include "platform/Store.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace tilefall {

class Ad_RemoteConfigData;
class CoinInfo;
class PurchaseLedger;
class RemoveAdsBtn;
class ShopBtn;
class Shop_RemoteConfigData;
class SpecialPackageBtn;
class SpecialPackageMenu;
class SpecialPackage_RemoteConfigData;

class ShopManager : public engine::Component {
  public:
    // ---- set when the scene is built ----
    engine::Ref<CoinInfo> coinInfo_script;
    // The hint buttons' manager of the same scene.
    FreeHintStock* helpButtonManager_script = nullptr;
    const Shop_RemoteConfigData* shop_data = nullptr;
    const SpecialPackage_RemoteConfigData* special_data = nullptr;
    const Ad_RemoteConfigData* ad_data = nullptr;
    SpecialPackageMenu* specialPackageMenu = nullptr;
    PurchaseLedger* ledger = nullptr;
    // Prices as the store shows them.
    const platform::Store* store = nullptr;
    // The buttons' list inside the scroll view.
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::ScrollRect> scroll;
    // The pack pictures, by a pack's spriteIndex.
    std::vector<std::string> coinPackSprites;
    // Button templates: each builds a button under the container (big or small layout).
    std::function<ShopBtn*(engine::GameObject* parent, bool isBig)> shopBtnTemplate;
    std::function<SpecialPackageBtn*(engine::GameObject* parent, bool isBig)> specialBtnTemplate;
    std::function<RemoveAdsBtn*(engine::GameObject* parent)> removeAdsTemplate;
    // The advertising side: the banner hidden while the shop shows, told when it closes; the
    // no-adverts offer switches adverts off for good.
    std::function<void()> hideBanner;
    std::function<void()> shopClosed;
    std::function<bool()> noAdsHasBought;
    std::function<void()> setNoAdsHasBought;
    // The "shop done" message toast.
    std::function<void()> toast_shopDone;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void CreateBtns();
    // The player picked an offer: it is bought through the store; nothing is granted here.
    void SelectedPack_SelectedIndex(const selectedPack_Class& pack);
    // Grants a bought offer (the ledger calls it once per completed transaction).
    void SelectedPack_ColletPack(const selectedPack_Class& pack);
    // The offer sold under a store product id (its packName), from the catalogue.
    bool FindPack(const std::string& productId, selectedPack_Class& out) const;
    // What the store is told the game sells.
    std::vector<platform::StoreProduct> Products() const;
    // The offer's name as its button shows it (the product id when it is not in the catalogue).
    std::string PackLabel(const std::string& productId) const;
    // The price shown on an offer's button.
    std::string PriceText(const std::string& productId) const;
    // coin: count coins flying from pos; shuffle / topHelp / bottomHelp: count free uses of that
    // hint; anything else: nothing.
    void AddSoloItem(CurrencyEnum currency, int count, engine::Vec2 pos);
    // The pack picture at index; past the list, the last one (with an error line).
    std::string SetSprite_CoinPack(int index) const;

    const selectedPack_Class& selectedPack() const { return selectedPack_; }

  private:
    selectedPack_Class selectedPack_;
    bool built_ = false;
};

}  // namespace tilefall
