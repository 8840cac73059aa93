/*
 * Shows one coin pack on its button and, when pressed, turns it into a pick for the shop manager.
 */
#include "economy/ShopBtn.h"

#include "economy/ShopManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "level/I2Helper.h"

namespace tilefall {

std::string ShopBtn::LabelText(const std::string& label) {
    return label.empty() ? std::string(" ") : I2Helper::FromTerm("UISheet/" + label, false);
}

void ShopBtn::SetData(ShopManager* manager, const ShopClass& pack, int listIndex, const std::string& sprite) {
    manager_ = manager;
    pack_ = pack;
    listIndex_ = listIndex;
    if (engine::Text* t = name_text.get()) t->SetText(LabelText(pack.label));
    if (engine::Text* t = coin_text.get()) t->SetText(std::to_string(pack.coin));
    if (engine::Text* t = price_text.get())
        t->SetText(manager ? manager->PriceText(pack.packName) : std::string());
    // An empty sprite name leaves the picture the image already has.
    if (engine::Image* image = pack_image.get(); image && !sprite.empty()) image->SetSprite(sprite);
    // The hint counts belong to the big layout, so a small pack stops here.
    if (!pack.isBigPack) return;
    if (engine::Text* t = shuffle_text.get()) t->SetText(std::to_string(pack.shuffle));
    if (engine::Text* t = topHelp_text.get()) t->SetText(std::to_string(pack.topHelp));
    if (engine::Text* t = bottomHelp_text.get()) t->SetText(std::to_string(pack.bottomHelp));
}

void ShopBtn::Button_ShopPack() {
    if (!manager_) return;
    const engine::Vec2 from = coin_text ? coin_text->gameObject().rect().position() : engine::Vec2{};
    // The coin text's position travels with the pick as the place its coins fly from. The last
    // field is a package id: a single space fails ValidPackageId, so the purchase is never
    // archived as a special package.
    manager_->SelectedPack_SelectedIndex(
        {pack_.packName, listIndex_, from, pack_.coin, pack_.shuffle, pack_.topHelp, pack_.bottomHelp, " "});
}

}  // namespace tilefall
