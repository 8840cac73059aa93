/*
 * Both handlers only pass the press to the button manager; without one, nothing happens.
 */
#include "shell/BasicButtons.h"

#include "shell/ButtonManager.h"

namespace tilefall {

void BasicButtons::Button_goNextMenu() {
    if (buttonManager_script) buttonManager_script->SetNextMenu(nextMenu);
}

void BasicButtons::Button_goBackMenu() {
    if (buttonManager_script) buttonManager_script->BackMenu();
}

}  // namespace tilefall
