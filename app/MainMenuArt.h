#pragma once
// The main menu, the settings menu and the bar buttons of the menus (artwork in code).
#include <vector>

#include "app/BarButtonParts.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace tilefall {

class ApplySafeArea;
class AudioAction;
class GameNamePack;
class IgnoreSafeArea;
class MainMenu;
class Setting;
class ThemeTint;
struct GameWorld;

struct MainMenuParts {
    engine::GameObject* object = nullptr;
    MainMenu* menu = nullptr;
    GameNamePack* gameName = nullptr;
    BarButtonParts nameTiles;  // the name tiles fade with the main menu's bar buttons
    std::vector<ThemeTint*> tints;
};

struct SettingParts {
    engine::GameObject* object = nullptr;
    Setting* setting = nullptr;
    AudioAction* openSound = nullptr;
    // The card keeps clear of a notch; the scrim still covers the whole screen.
    ApplySafeArea* safeArea = nullptr;
    IgnoreSafeArea* scrimSafeArea = nullptr;
    engine::Button* musicToggle = nullptr;
    engine::Button* soundToggle = nullptr;
    engine::Button* analyticsToggle = nullptr;
    engine::Button* textSizeToggle = nullptr;
    engine::Button* colourSafeToggle = nullptr;
    engine::Button* reducedMotionToggle = nullptr;
    engine::Button* close = nullptr;
    engine::Button* scrim = nullptr;
    engine::Button* socialPage = nullptr;  // Button_insta
    engine::Button* homePage = nullptr;    // Button_home
    std::vector<ThemeTint*> tints;
};

// The layer above the menus with the buttons the menus share.
struct BarParts {
    engine::GameObject* layer = nullptr;
    engine::Text* startCaption = nullptr;
    engine::GameObject* inviteFace = nullptr;  // what shows the invite button
    std::vector<BarButtonParts> buttons;       // start, setting, back, background, levels, language, invite
    std::vector<ThemeTint*> tints;
};

class MainMenuArt {
  public:
    static MainMenuParts BuildMainMenu(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world);
    static SettingParts BuildSettings(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world);
    // The bar buttons live in one layer above the menus and fade in and out with them.
    static BarParts BuildBarButtons(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world);
};

}  // namespace tilefall
