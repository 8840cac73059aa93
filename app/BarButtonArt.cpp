/*
 * Assembles bar buttons in two ways that share one last step: `Make` creates and paints a new
 * object, `Wrap` takes an object that already exists. Both put an opacity group on the object and
 * pass that group to a controller on a child, so the returned parts hold a controller either way.
 */
#include "app/BarButtonArt.h"

#include "app/Ui.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "shell/ButtonController.h"

namespace tilefall {

namespace {
void AddController(engine::Scene& s, BarButtonParts& b, engine::CanvasGroup* group) {
    // The controller sits on a child, so it is given explicit pointers to the button object and
    // its opacity group.
    b.controller = s.CreateObject("Controller", b.object)->AddComponent<ButtonController>();
    b.controller->parentObject = b.object;
    b.controller->parentCanvas = group;
}
}  // namespace

BarButtonParts BarButtonArt::Make(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                                  buttonEnum which, colorEnum color, const Look& look, bool pressable) {
    BarButtonParts b;
    b.name = name;
    b.which = which;
    b.color = color;
    b.object = Ui::Centered(s, parent, name, look.centerX, look.centerY, look.width, look.height);
    auto* group = b.object->AddComponent<engine::CanvasGroup>();
    Ui::Paint(b.object, look.fill, look.radius, look.raycast);
    // Without `pressable` the `button` pointer stays null in the returned parts.
    if (pressable) b.button = b.object->AddComponent<engine::Button>();
    AddController(s, b, group);
    return b;
}

BarButtonParts BarButtonArt::Wrap(engine::Scene& s, engine::GameObject* object, const std::string& name,
                                  buttonEnum which) {
    BarButtonParts b;
    b.name = name;
    b.which = which;
    b.object = object;
    AddController(s, b, object->AddComponent<engine::CanvasGroup>());
    // Set after `AddController`, which creates the controller.
    b.controller->isBackgroundButton = true;
    return b;
}

}  // namespace tilefall
