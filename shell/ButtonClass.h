/*
 * Ties a bar button's name and controller to the two enum values kept for it, which default to
 * start and basic.
 */
#pragma once
// One bar button of ButtonManager.
#include <string>

#include "engine/Ref.h"
#include "shell/ButtonEnum.h"
#include "shell/ColorEnum.h"

namespace tilefall {

class ButtonController;

struct ButtonClass {
    std::string Name;
    buttonEnum buttonConditions = buttonEnum::start;
    engine::Ref<ButtonController> buttonController_script;
    colorEnum colorCondition = colorEnum::basic;
};

}  // namespace tilefall
