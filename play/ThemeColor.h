#pragma once
// The theme's colour set stores its own colour type; the interface draws engine colours.
#include "core/UIColor.h"
#include "engine/Color.h"

namespace tilefall {

inline engine::Color ToEngineColor(const UIColor::Color& c) {
    return engine::Color{c.r, c.g, c.b, c.a};
}
inline UIColor::Color ToThemeColor(const engine::Color& c) {
    return UIColor::Color{c.r, c.g, c.b, c.a};
}

}  // namespace tilefall
