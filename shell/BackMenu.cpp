/*
 * Checks the back key on every update and answers a press through the button manager's current
 * menu; with no button manager set, a press does nothing, not even quit.
 */
#include "shell/BackMenu.h"

#include "engine/AppServices.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "shell/ButtonManager.h"

namespace tilefall {

void BackMenu::Update() {
    if (engine::Engine::Instance().input().GetBackKeyDown()) Button_back();
}

void BackMenu::Button_back() {
    if (!buttonManager_script) return;
    if (buttonManager_script->ReturnMenuEnum() != MenuEnum::main) {
        buttonManager_script->BackMenu();
    } else {
        engine::AppServices::Current().Quit();
    }
}

}  // namespace tilefall
