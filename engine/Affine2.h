#pragma once
// A 2D affine transform: p' = M * p + t. Used for local <-> world conversions of rectangles.
#include "engine/Vec2.h"

namespace engine {

struct Affine2 {
    float a = 1.f, b = 0.f;  // first row
    float c = 0.f, d = 1.f;  // second row
    float tx = 0.f, ty = 0.f;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    // Inverse; a degenerate transform (zero scale) inverts to the identity with a negated offset.
    Affine2 Inverse() const {
        float det = a * d - b * c;
        if (det == 0.f) return {1.f, 0.f, 0.f, 1.f, -tx, -ty};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
    }
    // Translation * rotation (degrees, counter-clockwise) * scale.
    static Affine2 TRS(Vec2 translation, float degrees, Vec2 scale);
};

}  // namespace engine
