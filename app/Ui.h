#pragma once
// Small helpers for building the interface in code: rectangles placed the way a designer would
// (top-left based boxes on the 1080 x 1920 canvas), flat and rounded shapes and labels.
#include <string>

#include "engine/Color.h"
#include "engine/TextAnchor.h"
#include "engine/Vec2.h"

namespace engine {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace tilefall {

class Ui {
  public:
    // Font names the renderer knows.
    static constexpr const char* kBold = "bold";
    static constexpr const char* kRegular = "regular";
    // The gold of coins (counter, prices, gifts), the same in every theme.
    static constexpr engine::Color kCoinGold = engine::Color::Hex(0xF4C542);

    // A child filling its parent.
    static engine::GameObject* Fill(engine::Scene& s, engine::GameObject* parent, const std::string& name);
    // A child box given by its top-left corner and size inside the parent, in canvas units with y
    // running down (as the layout sheets give it).
    static engine::GameObject* Box(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                                   float left, float top, float width, float height);
    // A child of the given size centred on a point of the parent (x right, y down from the top-left).
    static engine::GameObject* Centered(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                                        float centerX, float centerY, float width, float height);

    // A plain shape: the colour, with rounded corners when a radius is given.
    static engine::Image* Paint(engine::GameObject* o, engine::Color color, float cornerRadius = 0.f,
                                bool raycast = false);
    static engine::Text* Label(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                               const std::string& text, float size, engine::Color color,
                               const char* font = kBold,
                               engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);

    static engine::Color Darker(engine::Color c, float amount);
};

}  // namespace tilefall
