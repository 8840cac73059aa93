#include "app/ThemeTint.h"

#include "app/Ui.h"
#include "engine/GameObject.h"

namespace tilefall {

ThemeTint* ThemeTint::Add(engine::GameObject& object, engine::Color UIColor::*colour, float darken) {
    auto* tint = object.AddComponent<ThemeTint>();
    tint->colour = colour;
    tint->darken = darken;
    return tint;
}

void ThemeTint::Follow(const UIColor& colors, GameEvent& changed) {
    uiColor = &colors;
    UIColorEvent = &changed;
    // On an object that is already active, OnEnable ran before the fields were set.
    if (isActiveAndEnabled()) OnEnable();
}

void ThemeTint::OnEnable() {
    Apply();
    if (UIColorEvent)
        UIColorEvent->RegisterListener(GameEvent::Listener::Make<&ThemeTint::OnColorChanged>(this));
}

void ThemeTint::OnDisable() {
    if (UIColorEvent)
        UIColorEvent->UnRegisterListener(GameEvent::Listener::Make<&ThemeTint::OnColorChanged>(this));
}

void ThemeTint::OnColorChanged() {
    Apply();
}

void ThemeTint::Apply() {
    if (!uiColor) return;
    const engine::Color c = Ui::Darker(uiColor->*colour, darken);
    if (auto* image = GetComponent<engine::Image>()) image->SetColor(c);
    if (auto* text = GetComponent<engine::Text>()) text->SetColor(c);
}

}  // namespace tilefall
