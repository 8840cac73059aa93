#pragma once
// The holder of the current background, behind everything on the canvas, and the background
// menu: a scrolling list of rows of three slots, the marking frame, and the row templates the
// menu's manager builds its rows from.
#include <array>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

class ApplySafeArea;
class AudioAction;
class BackgroundFadeController;
class BackgroundManager;
class BackgroundPack;
class ThemeTint;
struct GameWorld;

struct BackgroundParts {
    engine::GameObject* holder = nullptr;
    BackgroundFadeController* fade = nullptr;
    engine::GameObject* menu = nullptr;
    BackgroundManager* manager = nullptr;
    AudioAction* openSound = nullptr;
    ApplySafeArea* safeArea = nullptr;  // the list keeps clear of a notch
    std::vector<ThemeTint*> tints;
};

// One row of three slots as the row template builds it.
struct BackgroundPackParts {
    BackgroundPack* pack = nullptr;
    std::array<engine::Button*, 3> slots{};
    std::vector<ThemeTint*> tints;
};

class BackgroundArt {
  public:
    static constexpr int kSlotsPerRow = 3;

    static BackgroundParts BuildHolder(engine::Scene& s, engine::GameObject* canvas);
    // The menu (hidden) with its manager; the manager's row templates are set by the wiring.
    static void BuildMenu(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world,
                          BackgroundParts& parts);
    // An empty row of the list, and a row of three slots (the manager's two templates).
    static engine::GameObject* BuildEmptyRow(engine::GameObject& parent);
    static BackgroundPackParts BuildPack(engine::GameObject& parent, const GameWorld& world);
};

}  // namespace tilefall
