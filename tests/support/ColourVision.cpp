/*
 * Turns sRGB colours into linear light, then either multiplies them by a 3x3 matrix to show them
 * as seen with a deficiency, or carries them through XYZ into CIELAB to measure a distance. Both
 * paths start with ToLinear; only the simulation comes back through ToGamma. Nothing is kept
 * between calls, and alpha plays no part in either result.
 */
#include "tests/support/ColourVision.h"

#include <algorithm>
#include <cmath>

namespace tilefall::test {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, table of severity 1.0, linear RGB.
constexpr Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// As in the other two tables, each row adds up to 1 within rounding, so a grey comes out as the
// same grey.
constexpr Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double ToGamma(double c) {
    // Matrix rows hold negative entries and entries above 1: pure blue under kProtanopia gives a
    // red of -0.204868, which must become 0 to be a channel again.
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

struct Lab {
    double l, a, b;
};

Lab ToLab(engine::Color c) {
    const double r = ToLinear(c.r), g = ToLinear(c.g), b = ToLinear(c.b);
    // sRGB primaries, D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) {
        // The straight line takes over near black and meets the cube root at the threshold, where
        // both give 6/29.
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

}  // namespace

const char* ColourVision::Name(Deficiency deficiency) {
    switch (deficiency) {
        case Deficiency::protanopia:
            return "protanopia";
        case Deficiency::deuteranopia:
            return "deuteranopia";
        case Deficiency::tritanopia:
            return "tritanopia";
    }
    // Reached only for a value outside the enumeration.
    return "?";
}

engine::Color ColourVision::Simulate(engine::Color colour, Deficiency deficiency) {
    const Matrix& m = deficiency == Deficiency::protanopia     ? kProtanopia
                      : deficiency == Deficiency::deuteranopia ? kDeuteranopia
                                                               : kTritanopia;
    const double in[3] = {ToLinear(colour.r), ToLinear(colour.g), ToLinear(colour.b)};
    double out[3];
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
    return {static_cast<float>(ToGamma(out[0])), static_cast<float>(ToGamma(out[1])),
            static_cast<float>(ToGamma(out[2])), 1.f};
}

double ColourVision::DeltaE(engine::Color a, engine::Color b) {
    const Lab x = ToLab(a), y = ToLab(b);
    // Black against white gives 100: they differ in lightness alone.
    return std::sqrt((x.l - y.l) * (x.l - y.l) + (x.a - y.a) * (x.a - y.a) + (x.b - y.b) * (x.b - y.b));
}

}  // namespace tilefall::test
