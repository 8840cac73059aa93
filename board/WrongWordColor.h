#pragma once
// The face colour of a rejected word (the selection bar and the tiles): a red that keeps the
// theme's letter ink readable, light under dark ink and deep under light ink.
#include "engine/Color.h"

namespace tilefall {

class WrongWordColor {
  public:
    static constexpr engine::Color kUnderDarkInk = engine::Color::Hex(0xF4A19C);
    static constexpr engine::Color kUnderLightInk = engine::Color::Hex(0x9E2A2F);

    static constexpr engine::Color For(engine::Color ink) {
        const float brightness = 0.2126f * ink.r + 0.7152f * ink.g + 0.0722f * ink.b;
        return brightness < 0.5f ? kUnderDarkInk : kUnderLightInk;
    }
};

}  // namespace tilefall
