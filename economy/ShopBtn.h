#pragma once
// A coin pack's button in the shop: its name, coins, price and, in the big layout, the free
// hints and the pack's picture.
#include <string>

#include "core/config/ShopClass.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tilefall {

class ShopManager;

class ShopBtn : public engine::Component {
  public:
    // ---- set by the template ----
    engine::Ref<engine::Text> name_text;
    engine::Ref<engine::Text> coin_text;
    engine::Ref<engine::Text> price_text;
    // The big layout only.
    engine::Ref<engine::Text> shuffle_text;
    engine::Ref<engine::Text> topHelp_text;
    engine::Ref<engine::Text> bottomHelp_text;
    engine::Ref<engine::Image> pack_image;

    void SetData(ShopManager* manager, const ShopClass& pack, int listIndex, const std::string& sprite);
    void Button_ShopPack();

    const ShopClass& pack() const { return pack_; }

    // The label's term under "UISheet/", or a single space for an empty label.
    static std::string LabelText(const std::string& label);

  private:
    ShopManager* manager_ = nullptr;
    ShopClass pack_;
    int listIndex_ = 0;
};

}  // namespace tilefall
