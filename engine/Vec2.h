/*
 * Plain float-pair arithmetic passed by value. The binary operators return new vectors, and the
 * compound assignments and Lerp are built on them, so a change to plus or minus reaches those too.
 * Length and Distance go through std::sqrt and are not constexpr.
 */
#pragma once
// A 2D vector in canvas units (or any 2D quantity: scale, size, anchor).
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares both components exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;

    // Component-wise product.
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // `t` is not clamped, so values outside 0 to 1 extrapolate: from (0, 0) to (10, 20) at 1.5
    // gives (15, 30).
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

    static constexpr Vec2 Zero() { return {0.f, 0.f}; }
    static constexpr Vec2 One() { return {1.f, 1.f}; }
    static constexpr Vec2 Half() { return {0.5f, 0.5f}; }
};

inline constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

}  // namespace engine
