#pragma once
// The level list menu (artwork in code): a scrolling column under a title, and the templates of
// its chapter rows, chapter buttons and level entries, which the list makes when it is first
// shown. The rows are laid out for right-to-left reading; the list mirrors their texts for the
// other languages.
#include <vector>

namespace engine {
class Button;
class GameObject;
class Scene;
class ScrollRect;
}  // namespace engine

namespace tilefall {

class AudioAction;
class ApplySafeArea;
class EmptyLevel;
class LevelListBtn;
class LevelListManager;
class SingleLevel;
class ThemeTint;
struct GameWorld;

struct LevelListParts {
    engine::GameObject* object = nullptr;
    LevelListManager* manager = nullptr;
    engine::ScrollRect* scroll = nullptr;
    AudioAction* openSound = nullptr;
    ApplySafeArea* safeArea = nullptr;
    std::vector<ThemeTint*> tints;
};

struct LevelListButtonParts {
    LevelListBtn* button = nullptr;
    engine::Button* press = nullptr;
    std::vector<ThemeTint*> tints;
};

struct SingleLevelParts {
    SingleLevel* entry = nullptr;
    engine::Button* press = nullptr;
    std::vector<ThemeTint*> tints;
};

class LevelListArt {
  public:
    static constexpr float kClosedRow = 220.f;
    static constexpr float kEntryHeight = 160.f;

    static LevelListParts Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world);
    static EmptyLevel* BuildRow(engine::GameObject& content);
    static LevelListButtonParts BuildChapterButton(engine::GameObject& row, const GameWorld& world);
    static SingleLevelParts BuildEntry(engine::GameObject& entries, const GameWorld& world);
};

}  // namespace tilefall
