/*
 * Builds a transform that scales first, then rotates, then moves; an angle of exactly 0 skips the
 * trigonometry.
 */
#include "engine/Affine2.h"

#include <numbers>

namespace engine {

Affine2 Affine2::TRS(Vec2 translation, float degrees, Vec2 scale) {
    float cs = 1.f, sn = 0.f;
    if (degrees != 0.f) {
        float r = degrees * std::numbers::pi_v<float> / 180.f;
        cs = std::cos(r);
        sn = std::sin(r);
    }
    return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, translation.x, translation.y};
}

}  // namespace engine
