#pragma once
// The device's back key: goes back a menu, or quits the game on the main menu.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace tilefall {

class ButtonManager;

class BackMenu : public engine::Component {
  public:
    engine::Ref<ButtonManager> buttonManager_script;

    void Update() override;
    void Button_back();
};

}  // namespace tilefall
