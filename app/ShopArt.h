#pragma once
// The shop and its offers (artwork in code): the shop screen with its scrolling list and the
// templates of its three kinds of button, the special-package pop-up, the theme offer, the
// after-shop screen and the store's confirmation card.
#include <vector>

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

class AfterShop;
class RemoveAdsBtn;
class ShopBtn;
class ShopManager;
class SpecialPackageBtn;
class SpecialPackageMenu;
class StoreConfirmCard;
class ThemeOffer;
class ThemeTint;
struct GameWorld;

// A button made by a template, with what its press and its colours need.
template <class T>
struct ShopButtonParts {
    T* button = nullptr;
    engine::Button* press = nullptr;
    std::vector<ThemeTint*> tints;
};

struct ShopParts {
    engine::GameObject* object = nullptr;  // the shop screen
    ShopManager* manager = nullptr;
    engine::GameObject* content = nullptr;  // the buttons' column
    engine::GameObject* afterShop = nullptr;
    AfterShop* after = nullptr;
    engine::Button* afterAdvert = nullptr;
    engine::Button* afterClose = nullptr;
    engine::GameObject* special = nullptr;
    SpecialPackageMenu* specialMenu = nullptr;
    ShopButtonParts<SpecialPackageBtn> specialButton;
    engine::Button* specialClose = nullptr;
    engine::GameObject* themeOffer = nullptr;
    ThemeOffer* theme = nullptr;
    engine::Button* themeUse = nullptr;
    engine::Button* themeClose = nullptr;
    engine::GameObject* confirm = nullptr;
    StoreConfirmCard* card = nullptr;
    engine::Button* confirmBuy = nullptr;
    engine::Button* confirmCancel = nullptr;
    std::vector<ThemeTint*> tints;
};

class ShopArt {
  public:
    static constexpr float kButtonWidth = 940;
    // The menus (built at their place in the drawing order) and the confirmation card (above
    // every menu and the bar buttons, built late).
    static ShopParts Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world);
    static void BuildConfirmCard(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world,
                                 ShopParts& parts);
    // The templates of the list's buttons, built as the last child of `parent`.
    static ShopButtonParts<ShopBtn> BuildPackButton(engine::GameObject& parent, const GameWorld& world,
                                                    bool big);
    static ShopButtonParts<SpecialPackageBtn> BuildPackageButton(engine::GameObject& parent,
                                                                 const GameWorld& world, bool big);
    static ShopButtonParts<RemoveAdsBtn> BuildNoAdsButton(engine::GameObject& parent, const GameWorld& world);
};

}  // namespace tilefall
