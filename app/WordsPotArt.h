#pragma once
// The words pot on the play screen: its round button in the hint bar (a circular gauge around a
// small pot) and its pop-up menu (title, the gauge as a bar with the coins a fill pays, this
// level's pot words in a scrolling column, a close button).
#include <vector>

#include "app/BarButtonParts.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
}  // namespace engine

namespace tilefall {

class FillAmountManager;
class UIColor;
class HelpButtonEnable;
class ThemeTint;
class WordsPotMenu;
struct GameWorld;

struct WordsPotParts {
    BarButtonParts button;                       // the `bonusWord` bar button (the holder)
    engine::GameObject* buttonObject = nullptr;  // tagged "wordspot": letters fly to it
    engine::Button* press = nullptr;
    WordsPotMenu* menu = nullptr;
    FillAmountManager* gauge = nullptr;
    HelpButtonEnable* visibility = nullptr;
    engine::GameObject* popup = nullptr;
    engine::Button* close = nullptr;
    engine::Button* scrim = nullptr;
    std::vector<ThemeTint*> tints;
};

class WordsPotArt {
  public:
    // The button, inside the hint bar, beside the hints.
    static WordsPotParts BuildButton(engine::Scene& s, engine::GameObject* hintBar, const GameWorld& world);
    // The pop-up over the play screen (hidden), given to the button's menu.
    static void BuildMenu(engine::Scene& s, engine::GameObject* screen, const GameWorld& world,
                          WordsPotParts& parts);
    // One row of the word list, made when the list needs it: a pill in the tiles' colour with the
    // word in the letters' ink; its tints go to `tints` to follow the theme.
    static constexpr float kRowWidth = 640.f;
    static constexpr float kRowHeight = 84.f;
    static engine::GameObject* WordRow(engine::GameObject& list, const UIColor& colors,
                                       std::vector<ThemeTint*>& tints);
};

}  // namespace tilefall
