#pragma once
// A theme colour (any r, g, b, a record) as the engine's colour.
#include "engine/Color.h"

namespace tilefall {

template <class C>
engine::Color ThemeColor(const C& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace tilefall
