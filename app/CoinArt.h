#pragma once
// The coin counter at the top right, above the screens, and the coin that flies to it. The
// counter's face is the `coin` bar button: it fades with the menus that show it, while the
// counter's components stay on its holder and keep the balance whatever the menu.
#include <vector>
#include "app/BarButtonParts.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace tilefall {

class CoinInfo;
class CoinSplash;
class PurchaseLedger;
class ShopBadgeManager;
class ThemeTint;
struct GameWorld;

struct CoinParts {
    engine::GameObject* layer = nullptr;  // a full-screen layer, fitted to the safe area
    engine::GameObject* root = nullptr;   // holds the counter's components; always active
    BarButtonParts button;                // the `coin` bar button: box, icon and number
    engine::GameObject* box = nullptr;
    engine::Image* boxImage = nullptr;  // takes the theme's menu colour
    engine::GameObject* icon = nullptr;
    engine::Text* number = nullptr;
    engine::Animator* animator = nullptr;  // state "CoinUI_bounce"
    CoinInfo* coins = nullptr;
    CoinSplash* splash = nullptr;
    // The store's side of the shop (on the always-active holder, so it delivers at start) and the
    // shop badge on the counter's face.
    PurchaseLedger* ledger = nullptr;
    ShopBadgeManager* badge = nullptr;
    std::vector<ThemeTint*> tints;
};

class CoinArt {
  public:
    static CoinParts BuildCoinCounter(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world);
};

}  // namespace tilefall
