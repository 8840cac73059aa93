/*
 * Builds the shop's list of offers once and answers catalogue questions about them. A pressed
 * button calls SelectedPack_SelectedIndex, which hands the pick to the ledger; a completed
 * purchase comes back through SelectedPack_ColletPack, which marks a special package as taken and
 * pays out through AddSoloItem. CreateBtns, FindPack, Products and PackLabel each walk the same
 * settings on their own, so a new kind of offer has to be added to all four.
 */
#include "economy/ShopManager.h"

#include "core/config/Ad_RemoteConfigData.h"
#include "core/config/Shop_RemoteConfigData.h"
#include "core/config/SpecialPackage_RemoteConfigData.h"
#include "economy/CoinInfo.h"
#include "economy/PurchaseLedger.h"
#include "economy/RemoveAdsBtn.h"
#include "economy/ShopBtn.h"
#include "economy/SpecialPackageBtn.h"
#include "economy/SpecialPackageMenu.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ScrollRect.h"

namespace tilefall {

void ShopManager::Start() {
    CreateBtns();
}

void ShopManager::OnEnable() {
    if (hideBanner) hideBanner();
    if (engine::ScrollRect* s = scroll.get()) {
        s->StopMovement();
        s->SetVerticalNormalizedPosition(1.f);
    }
}

void ShopManager::OnDisable() {
    // The level only feeds the log line; shopClosed is called whatever its value.
    const int level = ad_data ? ad_data->bannerStartLevel() : 0;
    engine::Log::Info("<<<<<< bannerStartLevel:" + std::to_string(level));
    if (shopClosed) shopClosed();
}

void ShopManager::CreateBtns() {
    engine::GameObject* parent = container.get();
    // built_ is set only once the container and the settings are there, so a call that comes too
    // early can be repeated, while a call after a successful build adds no second set of buttons.
    if (built_ || !parent || !shop_data) return;
    built_ = true;
    // One index runs through all three groups. With a no-adverts offer and two special packages,
    // they take 0, 1 and 2, and the first coin pack gets 3. FindPack counts in the same order, so
    // keep the two in step.
    int index = 0;
    if (!shop_data->shopNoAds_Key().empty() && removeAdsTemplate)
        if (RemoveAdsBtn* b = removeAdsTemplate(parent))
            b->SetData(this, shop_data->shopNoAds_Key().front(), index++);
    if (specialPackageMenu && specialBtnTemplate) {
        for (const SpecialPackageClass& package : specialPackageMenu->Packages()) {
            if (SpecialPackageBtn* b = specialBtnTemplate(parent, package.isBigPack))
                b->SetData(this, package, index, SetSprite_CoinPack(package.spriteIndex), false);
            // The index moves on even when no button was built, so a missing package does not
            // shift the numbers after it.
            ++index;
        }
    }
    if (shopBtnTemplate) {
        for (const ShopClass& pack : shop_data->shopPacks_Key())
            if (ShopBtn* b = shopBtnTemplate(parent, pack.isBigPack))
                b->SetData(this, pack, index++, SetSprite_CoinPack(pack.spriteIndex));
    }
}

void ShopManager::SelectedPack_SelectedIndex(const selectedPack_Class& pack) {
    engine::Log::Info("selected pack : " + std::to_string(pack.coin) + " " + std::to_string(pack.shuffle) +
                      " " + std::to_string(pack.topHelp) + " " + std::to_string(pack.bottomHelp));
    // Kept for selectedPack(); the grant works from the pack passed to SelectedPack_ColletPack,
    // not from this copy.
    selectedPack_ = pack;
    if (ledger) ledger->Buy(pack);
}

void ShopManager::SelectedPack_ColletPack(const selectedPack_Class& pack) {
    if (toast_shopDone) toast_shopDone();
    // Coin packs and the no-adverts offer carry " " as their id, which matches no package, so this
    // call only logs for them.
    if (specialPackageMenu) specialPackageMenu->SpecialPackage_BuyArchive(pack.id, true);
    if (pack.coin > 0) AddSoloItem(CurrencyEnum::coin, pack.coin, pack.coinPos);
    if (pack.shuffle > 0) AddSoloItem(CurrencyEnum::shuffle, pack.shuffle, pack.coinPos);
    if (pack.topHelp > 0) AddSoloItem(CurrencyEnum::topHelp, pack.topHelp, pack.coinPos);
    if (pack.bottomHelp > 0) AddSoloItem(CurrencyEnum::bottomHelp, pack.bottomHelp, pack.coinPos);
    // Adverts are switched off only for a product id that contains "NoAds" in exactly this
    // spelling, and only while the settings list a no-adverts offer.
    if (shop_data && !shop_data->shopNoAds_Key().empty() &&
        pack.packName.find("NoAds") != std::string::npos && setNoAdsHasBought)
        setNoAdsHasBought();
}

// Searches the groups in the order of the list and stops at the first match, so a product id used
// twice gives the earlier offer. On false, out is left as it was. The position is a default one,
// because no button was pressed for a pack found this way.
bool ShopManager::FindPack(const std::string& productId, selectedPack_Class& out) const {
    int index = 0;
    if (shop_data && !shop_data->shopNoAds_Key().empty()) {
        if (shop_data->shopNoAds_Key().front().packName == productId) {
            out = {productId, index, {}, 0, 0, 0, 0, " "};
            return true;
        }
        ++index;
    }
    if (specialPackageMenu) {
        for (const SpecialPackageClass& p : specialPackageMenu->Packages()) {
            if (p.packName == productId) {
                out = {p.packName, index, {}, p.coin, p.shuffle, p.topHelp, p.bottomHelp, p.id};
                return true;
            }
            ++index;
        }
    }
    if (shop_data) {
        for (const ShopClass& p : shop_data->shopPacks_Key()) {
            if (p.packName == productId) {
                out = {p.packName, index, {}, p.coin, p.shuffle, p.topHelp, p.bottomHelp, " "};
                return true;
            }
            ++index;
        }
    }
    return false;
}

std::vector<platform::StoreProduct> ShopManager::Products() const {
    std::vector<platform::StoreProduct> products;
    if (shop_data) {
        if (!shop_data->shopNoAds_Key().empty()) {
            // Only the first no-adverts entry is reported, the same one that CreateBtns shows and
            // FindPack can resolve.
            const ShopNoAdsClass& noAds = shop_data->shopNoAds_Key().front();
            products.push_back({noAds.packName, noAds.price, true});
        }
        for (const ShopClass& p : shop_data->shopPacks_Key())
            products.push_back({p.packName, p.price, false});
    }
    // Packages() filters by id alone, so a taken or closed package is still reported to the store.
    if (specialPackageMenu)
        for (const SpecialPackageClass& p : specialPackageMenu->Packages())
            products.push_back({p.packName, p.price, false});
    return products;
}

std::string ShopManager::PackLabel(const std::string& productId) const {
    if (shop_data) {
        for (const ShopNoAdsClass& p : shop_data->shopNoAds_Key())
            if (p.packName == productId) return ShopBtn::LabelText(p.label);
        for (const ShopClass& p : shop_data->shopPacks_Key())
            if (p.packName == productId) return ShopBtn::LabelText(p.label);
    }
    if (specialPackageMenu)
        for (const SpecialPackageClass& p : specialPackageMenu->Packages())
            if (p.packName == productId) return ShopBtn::LabelText(p.label);
    return productId;
}

std::string ShopManager::PriceText(const std::string& productId) const {
    return store ? store->LocalizedPrice(productId) : std::string();
}

// Coins are handled and return at once; the three hints are mapped to their numbers 0, 1 and 2 and
// share the call at the end. The position matters for coins only.
void ShopManager::AddSoloItem(CurrencyEnum currency, int count, engine::Vec2 pos) {
    int hint = -1;
    switch (currency) {
        case CurrencyEnum::coin:
            if (coinInfo_script) coinInfo_script->Coin_IncreaseSplash(pos, count);
            return;
        case CurrencyEnum::shuffle:
            hint = 0;
            break;
        case CurrencyEnum::topHelp:
            hint = 1;
            break;
        case CurrencyEnum::bottomHelp:
            hint = 2;
            break;
        default:
            return;
    }
    if (helpButtonManager_script) helpButtonManager_script->HelpButton_ChangeCount(hint, count);
}

std::string ShopManager::SetSprite_CoinPack(int index) const {
    // The buttons take an empty name as "keep the current picture".
    if (coinPackSprites.empty()) return {};
    // With four pictures, index 4 and index -1 both log an error and give the fourth.
    if (index < 0 || index >= static_cast<int>(coinPackSprites.size())) {
        engine::Log::Error("**coin pack index is out of range **   index: " + std::to_string(index));
        return coinPackSprites.back();
    }
    return coinPackSprites[static_cast<std::size_t>(index)];
}

}  // namespace tilefall
