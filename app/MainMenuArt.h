#pragma once
// The main menu, the settings menu and the bar buttons (artwork in code).
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

struct GameWorld;
struct MainSceneParts;

class MainMenuArt {
  public:
    static void BuildMainMenu(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world,
                              MainSceneParts& parts);
    static void BuildSettings(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world,
                              MainSceneParts& parts);
    // The bar buttons live in one layer above the menus and fade in and out with them.
    static void BuildBarButtons(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world,
                                MainSceneParts& parts);
};

}  // namespace tilefall
