#pragma once
// The language menu (artwork in code): a card over a scrim with a button per interface language
// (its own name and the level reached in it) and a close button.
#include <vector>

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

class AudioAction;
class ApplySafeArea;
class IgnoreSafeArea;
class LanguageMenu;
class ThemeTint;
struct GameWorld;

struct LanguageMenuParts {
    engine::GameObject* object = nullptr;
    LanguageMenu* menu = nullptr;
    AudioAction* openSound = nullptr;
    ApplySafeArea* safeArea = nullptr;
    IgnoreSafeArea* scrimSafeArea = nullptr;
    std::vector<engine::Button*> languageButtons;  // in the order of the menu's list
    engine::Button* close = nullptr;
    engine::Button* scrim = nullptr;
    std::vector<ThemeTint*> tints;
};

class LanguageMenuArt {
  public:
    static LanguageMenuParts Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world);
};

}  // namespace tilefall
