#pragma once
// How a colour looks to a player with a colour-vision deficiency, and how far apart two colours
// look. The deficiencies are simulated with the matrices of Machado, Oliveira and Fernandes, "A
// Physiologically-based Model for Simulation of Color Vision Deficiency" (IEEE Transactions on
// Visualization and Computer Graphics 15(6), 2009), severity 1.0, applied in linear RGB; the
// distance is CIE76 delta-E in CIELAB under D65.
#include <array>

#include "engine/Color.h"

namespace tilefall::test {

enum class Deficiency { protanopia, deuteranopia, tritanopia };

class ColourVision {
  public:
    static constexpr std::array<Deficiency, 3> kAll = {Deficiency::protanopia, Deficiency::deuteranopia,
                                                       Deficiency::tritanopia};
    static const char* Name(Deficiency deficiency);
    // The opaque colour as seen with the deficiency (sRGB in, sRGB out).
    static engine::Color Simulate(engine::Color colour, Deficiency deficiency);
    // CIE76 delta-E between two opaque sRGB colours.
    static double DeltaE(engine::Color a, engine::Color b);
};

}  // namespace tilefall::test
