#pragma once
// One menu of ButtonManager: its scene object (may be empty), the bar buttons it shows and where
// its back button leads.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "shell/ButtonEnum.h"
#include "shell/MenuBack.h"
#include "shell/MenuEnum.h"

namespace engine {
class GameObject;
}

namespace tilefall {

struct MenuClass {
    std::string Name;
    MenuEnum menuCondition = MenuEnum::main;
    engine::Ref<engine::GameObject> menu_object;
    std::vector<buttonEnum> buttonConditions;
    MenuBack back;
    // Shown over the menu it was opened from, which stays active underneath (and is not woken
    // again when the overlay closes).
    bool overlay = false;
};

}  // namespace tilefall
