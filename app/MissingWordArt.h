#pragma once
// The missing-word report's control: a small pill beside the selection display on the play screen
// (at its right, at its left in right-to-left languages), hidden until the board refuses a word it
// does not know (artwork in code).
#include <vector>

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

class MissingWordReport;
class ThemeTint;
struct GameWorld;

struct MissingWordParts {
    engine::GameObject* object = nullptr;  // the row beside the selection display
    MissingWordReport* report = nullptr;
    engine::GameObject* control = nullptr;
    engine::Button* button = nullptr;
    std::vector<ThemeTint*> tints;
};

class MissingWordArt {
  public:
    static MissingWordParts Build(engine::Scene& s, engine::GameObject* screen, const GameWorld& world);
};

}  // namespace tilefall
