#pragma once
// The coin counter, the hint bar, the backgrounds and the level-end reward bars of the main scene,
// and their wiring.
#include <array>

namespace engine {
class GameObject;
class Image;
class Scene;
}  // namespace engine

namespace tilefall {

class BackgroundManager;
class CoinInfo;
class HelpButtonManager;
class ProgressBar;
class ShopManager;
struct GameWorld;
struct MainSceneParts;

struct EconomyParts {
    engine::GameObject* backgroundHolder = nullptr;
    engine::GameObject* backgroundMenu = nullptr;
    engine::Image* counterBox = nullptr;
    BackgroundManager* backgrounds = nullptr;
    CoinInfo* coins = nullptr;
    HelpButtonManager* hints = nullptr;
    ShopManager* shop = nullptr;
    ProgressBar* bars = nullptr;
};

class EconomyArt {
  public:
    // The holder of the current background, behind everything on the canvas.
    static void BuildBackgrounds(engine::Scene& s, engine::GameObject* canvas, GameWorld& world,
                                 EconomyParts& e);
    // The hint bar of the game screen (after the game screen was built).
    static void BuildHintBar(engine::Scene& s, GameWorld& world, MainSceneParts& parts, EconomyParts& e);
    // The reward bars inside the level-end screen (after it was built).
    static void BuildRewardBars(engine::Scene& s, GameWorld& world, MainSceneParts& parts, EconomyParts& e);
    // The background menu and the main menu's button that opens it (before the menus are wired).
    static void BuildBackgroundMenu(engine::Scene& s, engine::GameObject* canvas, GameWorld& world,
                                    MainSceneParts& parts, EconomyParts& e);
    // The coin counter at the top right, above the screens.
    static void BuildCoinCounter(engine::Scene& s, engine::GameObject* canvas, GameWorld& world,
                                 EconomyParts& e);
    // Fields that refer to other parts of the scene, and the start-up checks.
    static void Wire(engine::Scene& s, MainSceneParts& parts, EconomyParts& e, GameWorld& world);
};

}  // namespace tilefall
