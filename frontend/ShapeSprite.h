#pragma once
// Built-in shapes that scenes name as an Image's sprite, drawn without any picture file:
//   "shape:round:<radius>"  rounded rectangle, corner radius in canvas units ("shape:round:24")
//   "shape:pill"            rounded rectangle with half the shorter side as radius
//   "shape:circle"          a disc (an ellipse in a rectangle that is not square)
// Any other name is a picture; an empty name is a plain rectangle.
#include <optional>
#include <string_view>

namespace tilefall {

struct ShapeSprite {
    enum class Kind { Rounded, Pill, Circle };
    Kind kind = Kind::Rounded;
    float radius = 0.f;

    static constexpr std::string_view kPrefix = "shape:";
    static std::optional<ShapeSprite> Parse(std::string_view sprite);
};

}  // namespace tilefall
