#pragma once
// The no-adverts offer's button in the shop; it hides itself once adverts are off for good.
#include "core/config/ShopNoAdsClass.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace tilefall {

class ShopManager;

class RemoveAdsBtn : public engine::Component {
  public:
    engine::Ref<engine::Text> name_text;
    engine::Ref<engine::Text> price_text;

    void SetData(ShopManager* manager, const ShopNoAdsClass& offer, int listIndex);
    void OnEnable() override;
    void Button_ShopPack();

  private:
    void HideIfBought();
    ShopManager* manager_ = nullptr;
    ShopNoAdsClass offer_;
    int listIndex_ = 0;
};

}  // namespace tilefall
