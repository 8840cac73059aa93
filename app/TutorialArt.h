#pragma once
// The tutorials of the play screen (artwork in code): the wait panel, the guided pop-ups of the
// first level and the idle hint (a hand stroking the word, a dialog above it, the board dimmed
// around the word), and the one-time call-outs of the subject, the hints, the shop, the words
// pot and picture sharing, each with its close button and the tutorial character.
#include <vector>

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

class SubjectTutorial;
class ThemeTint;
class TutorialCharacterManager;
class TutorialManager;
class TutorialManagerDaily;
class WordTutorial;
struct GameWorld;

struct TutorialParts {
    engine::GameObject* object = nullptr;
    TutorialManager* manager = nullptr;
    TutorialManagerDaily* daily = nullptr;
    engine::GameObject* waitPanel = nullptr;
    std::vector<WordTutorial*> guided;
    WordTutorial* idle = nullptr;
    SubjectTutorial* subject = nullptr;
    SubjectTutorial* shuffle = nullptr;
    SubjectTutorial* topHelp = nullptr;
    SubjectTutorial* bottomHelp = nullptr;
    SubjectTutorial* shop = nullptr;
    SubjectTutorial* wordsPot = nullptr;
    SubjectTutorial* instagram = nullptr;
    // The close button of each one-time call-out, in the order above.
    std::vector<engine::Button*> closeButtons;
    std::vector<TutorialCharacterManager*> characters;
    std::vector<ThemeTint*> tints;
};

class TutorialArt {
  public:
    // Guided pop-ups on the first level, one per word it guides.
    static constexpr int kGuidedSteps = 3;

    // Inside the play screen, above the boards and the hint bar, below the level-end screen.
    static TutorialParts BuildTutorials(engine::Scene& s, engine::GameObject* screen, const GameWorld& world);
};

}  // namespace tilefall
