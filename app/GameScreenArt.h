#pragma once
// The play screen: top panel, board layers, the boards with the selection display and the
// subject banner, and the level-end screen with its congratulation tiles, next button and
// confetti (artwork in code).
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
}  // namespace engine

namespace tilefall {

class AfterGame;
class CentralSubjectController;
class ConfettiBurst;
class Congrat;
class GameManager;
class GamePlayManager;
class SelectedWordController;
class StackBoardController;
class ThemeTint;
class TopBoardController;
class TopPanelController;
class VirtualNextBtn;
struct GameWorld;

struct BoardParts {
    StackBoardController* stack = nullptr;
    TopBoardController* top = nullptr;
    SelectedWordController* selection = nullptr;
    engine::Animator* selectionAnimator = nullptr;
    CentralSubjectController* subject = nullptr;
};

struct GameScreenParts {
    engine::GameObject* object = nullptr;
    GameManager* gameManager = nullptr;
    GamePlayManager* gamePlay = nullptr;
    VirtualNextBtn* virtualNext = nullptr;
    engine::Image* baseTopLayer = nullptr;
    engine::Image* baseBackLayer = nullptr;
    TopPanelController* topPanel = nullptr;
    engine::Animator* topPanelAnimator = nullptr;
    BoardParts boards;
    // Artwork that follows the colour theme (the subject banner).
    std::vector<ThemeTint*> tints;
};

struct AfterGameParts {
    engine::GameObject* object = nullptr;
    AfterGame* afterGame = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* scrim = nullptr;
    engine::GameObject* card = nullptr;
    Congrat* congrat = nullptr;
    std::vector<ConfettiBurst*> confetti;
    engine::Button* nextButton = nullptr;
    engine::GameObject* nextButtonObject = nullptr;
    engine::GameObject* nextContent = nullptr;
    std::vector<ThemeTint*> tints;
};

class GameScreenArt {
  public:
    static constexpr int kCongratSlots = 7;

    // The screen up to the boards' banner; the level-end screen comes last, above what the
    // other builders add to the screen in between.
    static GameScreenParts BuildGameScreen(engine::Scene& s, engine::GameObject* canvas,
                                           const GameWorld& world);
    static AfterGameParts BuildAfterGame(engine::Scene& s, engine::GameObject* screen,
                                         const GameWorld& world);

  private:
    static void BuildTopPanel(engine::Scene& s, engine::GameObject* screen, const GameWorld& world,
                              GameScreenParts& parts);
    static void BuildStackBoard(engine::Scene& s, engine::GameObject* area, GameScreenParts& parts);
    static void BuildTopBoard(engine::Scene& s, engine::GameObject* area, GameScreenParts& parts);
    static void BuildSelection(engine::Scene& s, engine::GameObject* area, const GameWorld& world,
                               GameScreenParts& parts);
    static void BuildSubjectBanner(engine::Scene& s, engine::GameObject* area, const GameWorld& world,
                                   GameScreenParts& parts);
};

}  // namespace tilefall
