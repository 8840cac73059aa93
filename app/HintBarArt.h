#pragma once
// The hint bar of the play screen: three round bar buttons (shuffle, top hint, stack hint), each
// with its free-use count and its price, and a pulse when its hint is used.
#include <array>
#include <vector>

#include "app/BarButtonParts.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

class AnimatorTriggerSetter;
class HelpButtonEnable;
class HelpButtonManager;
class ThemeTint;
struct GameWorld;

struct HintBarParts {
    static constexpr int kHints = 3;
    engine::GameObject* object = nullptr;
    HelpButtonManager* manager = nullptr;
    std::array<BarButtonParts, kHints> buttons;  // shuffle, top, bottom
    std::array<HelpButtonEnable*, kHints> visibility{};
    std::array<AnimatorTriggerSetter*, kHints> pulse{};
    // The shuffle button's face, dimmed while a shuffle cannot change the board.
    engine::CanvasGroup* shuffleLook = nullptr;
    std::vector<ThemeTint*> tints;
};

class HintBarArt {
  public:
    // Inside the play screen, above the boards.
    static HintBarParts BuildHintBar(engine::Scene& s, engine::GameObject* screen, const GameWorld& world);
};

}  // namespace tilefall
