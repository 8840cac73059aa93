#pragma once
// Keeps one image or text in a colour of the current theme: set once it becomes active and again
// on every colour-theme change. For artwork that the game's own components do not recolour
// (the subject banner, the icons on round buttons).
#include <vector>

#include "core/GameEvent.h"
#include "core/UIColor.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace tilefall {

class ThemeTint : public engine::Component {
  public:
    // Which colour of the set, how much darker (0 = as it is) and how opaque.
    engine::Color UIColor::*colour = &UIColor::textColor;
    float darken = 0.f;
    float alpha = 1.f;
    const UIColor* uiColor = nullptr;
    GameEvent* UIColorEvent = nullptr;

    // Adds a tint to the object's image or text; it follows a theme once given one (Follow).
    static ThemeTint* Add(engine::GameObject& object, engine::Color UIColor::*colour, float darken = 0.f,
                          float alpha = 1.f);
    // Adds a tint to the graphic's object and gives the graphic its colour from `colors` at once;
    // the tint is added to `tints` for the wiring to make it follow the theme.
    static ThemeTint* Keep(std::vector<ThemeTint*>& tints, engine::Graphic& graphic, const UIColor& colors,
                           engine::Color UIColor::*colour, float darken = 0.f, float alpha = 1.f);
    // Takes its colour from `colors` and listens to `changed`.
    void Follow(const UIColor& colors, GameEvent& changed);

    void OnEnable() override;
    void OnDisable() override;
    void OnColorChanged();

    // The colour it gives for a colour set.
    engine::Color ColorFrom(const UIColor& colors) const;

  private:
    void Apply();
};

}  // namespace tilefall
