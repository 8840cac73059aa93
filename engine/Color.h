/*
 * A small value type whose operations return new colours and never clamp, so results can leave the
 * 0 to 1 range.
 */
#pragma once
// An RGBA colour with components from 0 to 1.
#include <cstdint>

namespace engine {

struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    // From 0xRRGGBB (opaque).
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
        // For example 0xFF8000 gives r = 255/255 = 1, g = 128/255, about 0.502, and b = 0.
        return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
    // t outside 0 to 1 extrapolates: from 0 to 0.5 with t = 2 gives 1.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is multiplied too, so 0.5 times 0.5 leaves 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
