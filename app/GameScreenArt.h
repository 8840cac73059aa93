#pragma once
// The play screen: top panel, board layers and the places of the boards, and the level-end
// screen with its congratulation tiles, next button and confetti (artwork in code).
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

struct GameWorld;
struct MainSceneParts;

class GameScreenArt {
  public:
    static constexpr int kCongratSlots = 7;

    static void BuildGameScreen(engine::Scene& s, engine::GameObject* canvas, GameWorld& world,
                                MainSceneParts& parts);

  private:
    static void BuildTopPanel(engine::Scene& s, engine::GameObject* screen, const GameWorld& world,
                              MainSceneParts& parts);
    static void BuildStackBoard(engine::Scene& s, GameWorld& world, MainSceneParts& parts);
    static void BuildTopBoard(engine::Scene& s, GameWorld& world, MainSceneParts& parts);
    static void BuildSelection(engine::Scene& s, GameWorld& world, MainSceneParts& parts);
    static void BuildSubjectBanner(engine::Scene& s, GameWorld& world, MainSceneParts& parts);
    static void BuildAfterGame(engine::Scene& s, engine::GameObject* screen, const GameWorld& world,
                               MainSceneParts& parts);
};

}  // namespace tilefall
