/*
 * Derives one colour from a theme's set and paints it on the object's image and text. Follow
 * supplies the colours and the change event; from then on enabling repaints and starts listening,
 * and disabling stops it, so a theme change missed while disabled is caught up on the next enable.
 */
#include "app/ThemeTint.h"

#include "app/Ui.h"
#include "engine/GameObject.h"

namespace tilefall {

ThemeTint* ThemeTint::Add(engine::GameObject& object, engine::Color UIColor::*colour, float darken,
                          float alpha) {
    auto* tint = object.AddComponent<ThemeTint>();
    tint->colour = colour;
    tint->darken = darken;
    tint->alpha = alpha;
    return tint;
}

ThemeTint* ThemeTint::Keep(std::vector<ThemeTint*>& tints, engine::Graphic& graphic, const UIColor& colors,
                           engine::Color UIColor::*colour, float darken, float alpha) {
    ThemeTint* tint = Add(graphic.gameObject(), colour, darken, alpha);
    // Painted directly, because the tint has no colour set of its own until Follow is called.
    graphic.SetColor(tint->ColorFrom(colors));
    tints.push_back(tint);
    return tint;
}

engine::Color ThemeTint::ColorFrom(const UIColor& colors) const {
    const engine::Color base = colors.*colour;
    // Opacity multiplies the theme's own: a base alpha of 0.8 with alpha 0.5 gives 0.4.
    return Ui::Darker(base, darken).WithAlpha(base.a * alpha);
}

void ThemeTint::Follow(const UIColor& colors, GameEvent& changed) {
    // Only the addresses are kept, so both objects must outlive the tint's use of them.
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
    // Enabled before Follow, the tint leaves the graphic's colour as it is.
    if (!uiColor) return;
    const engine::Color c = ColorFrom(*uiColor);
    if (auto* image = GetComponent<engine::Image>()) image->SetColor(c);
    if (auto* text = GetComponent<engine::Text>()) text->SetColor(c);
}

}  // namespace tilefall
