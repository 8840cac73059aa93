/*
 * Turns a sprite name into a shape; null means the name lacks the prefix and is not a shape at
 * all.
 */
#include "frontend/ShapeSprite.h"

#include <charconv>

#include "engine/Log.h"

namespace tilefall {

std::optional<ShapeSprite> ShapeSprite::Parse(std::string_view sprite) {
    if (!sprite.starts_with(kPrefix)) return std::nullopt;
    const std::string_view rest = sprite.substr(kPrefix.size());
    if (rest == "pill") return ShapeSprite{Kind::Pill, 0.f};
    if (rest == "circle") return ShapeSprite{Kind::Circle, 0.f};
    constexpr std::string_view round = "round:";
    if (rest.starts_with(round)) {
        float radius = 0.f;
        const std::string_view number = rest.substr(round.size());
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), radius);
        // The number must fill the whole rest of the name: "shape:round:24" gives radius 24, but
        // "shape:round:24px" is an unknown shape.
        if (error == std::errc() && end == number.data() + number.size() && radius >= 0.f)
            return ShapeSprite{Kind::Rounded, radius};
    }
    // Shared by all names, so only the first unknown shape is logged.
    static bool warned = false;
    if (!warned)
        engine::Log::Warning("renderer: unknown shape \"" + std::string(sprite) + "\", drawn square");
    warned = true;
    return ShapeSprite{Kind::Rounded, 0.f};
}

}  // namespace tilefall
