#pragma once
#include <string>

#include "shell/PopUpEnum.h"

namespace tilefall {

// One entry of the main menu's pop-up queue.
struct PopUpClass {
    std::string name;
    bool isChecked = false;
    PopUpEnum condition = PopUpEnum::none;
};

}  // namespace tilefall
