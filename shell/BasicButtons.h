#pragma once
// A plain menu button: opens its menu, or goes back.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/MenuEnum.h"

namespace tilefall {

class ButtonManager;

class BasicButtons : public engine::Component {
  public:
    engine::Ref<ButtonManager> buttonManager_script;
    MenuEnum nextMenu = MenuEnum::main;

    void Button_goNextMenu();
    void Button_goBackMenu();
};

}  // namespace tilefall
