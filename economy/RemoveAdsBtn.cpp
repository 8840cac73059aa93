/*
 * Fills the no-adverts button from its catalogue entry and, when pressed, passes the product id
 * and list index to the shop manager with zero coins and hints.
 */
#include "economy/RemoveAdsBtn.h"

#include "economy/ShopBtn.h"
#include "economy/ShopManager.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace tilefall {

void RemoveAdsBtn::SetData(ShopManager* manager, const ShopNoAdsClass& offer, int listIndex) {
    manager_ = manager;
    offer_ = offer;
    listIndex_ = listIndex;
    if (engine::Text* t = name_text.get()) t->SetText(ShopBtn::LabelText(offer.label));
    if (engine::Text* t = price_text.get())
        t->SetText(manager ? manager->PriceText(offer.packName) : std::string());
    HideIfBought();
}

void RemoveAdsBtn::OnEnable() {
    HideIfBought();
}

void RemoveAdsBtn::HideIfBought() {
    // manager_ is null until SetData has run, so an earlier OnEnable hides nothing and SetData has
    // to check again.
    if (manager_ && manager_->noAdsHasBought && manager_->noAdsHasBought()) gameObject().SetActive(false);
}

void RemoveAdsBtn::Button_ShopPack() {
    if (manager_) manager_->SelectedPack_SelectedIndex({offer_.packName, listIndex_, {}, 0, 0, 0, 0, " "});
}

}  // namespace tilefall
