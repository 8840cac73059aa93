/*
 * Creates interface objects in code and sets up their rectangle, image or text in one call. Fill,
 * Box and Centered make the object and place it, Paint adds a shape to an existing object, and
 * Label makes a filling child with text. No state is kept between calls.
 */
#include "app/Ui.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace tilefall {

engine::GameObject* Ui::Fill(engine::Scene& s, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = s.CreateObject(name, parent);
    o->rect().Stretch();
    return o;
}

engine::GameObject* Ui::Box(engine::Scene& s, engine::GameObject* parent, const std::string& name, float left,
                            float top, float width, float height) {
    engine::GameObject* o = s.CreateObject(name, parent);
    engine::RectTransform& r = o->rect();
    r.SetAnchors({0, 1}, {0, 1});
    r.SetPivot({0, 1});
    r.SetSizeDelta({width, height});
    // The anchor is the parent's top left corner and y runs up, so a distance down is negated: top
    // 40 becomes y -40.
    r.SetAnchoredPosition({left, -top});
    return o;
}

engine::GameObject* Ui::Centered(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                                 float centerX, float centerY, float width, float height) {
    engine::GameObject* o = s.CreateObject(name, parent);
    engine::RectTransform& r = o->rect();
    r.SetAnchors({0, 1}, {0, 1});
    // Differs from Box only in the pivot, so the same kind of point now names the centre.
    r.SetPivot({0.5f, 0.5f});
    r.SetSizeDelta({width, height});
    r.SetAnchoredPosition({centerX, -centerY});
    return o;
}

// The radius is rounded to a whole number for the sprite's name, 26 giving "shape:round:26". At 0
// or below no sprite is set.
engine::Image* Ui::Paint(engine::GameObject* o, engine::Color color, float cornerRadius, bool raycast) {
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor(color);
    // Rounded rectangles are named shapes of the renderer.
    if (cornerRadius > 0)
        image->SetSprite("shape:round:" + std::to_string(static_cast<int>(std::lround(cornerRadius))));
    image->raycastTarget = raycast;
    return image;
}

engine::Text* Ui::Label(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                        const std::string& text, float size, engine::Color color, const char* font,
                        engine::TextAnchor anchor) {
    engine::GameObject* o = Fill(s, parent, name);
    auto* label = o->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFont(font);
    label->SetFontSize(size);
    // A text too long for its box shrinks to half the size at most, 44 to 22 for example.
    label->SetFontSizeRange(size * 0.5f, size);
    label->SetAutoSize(true);
    label->SetAlignment(anchor);
    label->SetColor(color);
    label->raycastTarget = false;
    return label;
}

engine::Color Ui::Darker(engine::Color c, float amount) {
    // An amount of 0.25 leaves three quarters of each channel; alpha is kept, so a shape stays as
    // opaque as before.
    const float k = 1.f - amount;
    return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace tilefall
