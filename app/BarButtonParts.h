#pragma once
// One bar button as a builder made it: the menu navigator fades the object in and out through
// its controller, and a press goes to the button.
#include <string>

#include "shell/ButtonEnum.h"
#include "shell/ColorEnum.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace tilefall {

class ButtonController;

struct BarButtonParts {
    std::string name;
    buttonEnum which = buttonEnum::start;
    colorEnum color = colorEnum::basic;
    engine::GameObject* object = nullptr;
    ButtonController* controller = nullptr;
    engine::Button* button = nullptr;
};

}  // namespace tilefall
