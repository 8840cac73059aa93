/*
 * Treats a wheel spin as a function of game time: SetStart picks a random duration and total angle
 * once, and later calls derive the elapsed fraction and the angle from them, with no per-frame
 * state.
 */
#include "core/config/LuckyWheel_RemoteConfigData.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"

namespace tilefall {

float LuckyWheel_RemoteConfigData::EaseOut(float t) {
    if (t >= 1.f) return 1.f;
    if (t <= 0.f) return 0.f;
    // Cubic ease-out: t = 0.5 leaves rest = 0.5 and gives 1 - 0.125 = 0.875, so most of the
    // turning happens in the first half.
    const float rest = 1.f - t;
    return 1.f - rest * rest * rest;
}

void LuckyWheel_RemoteConfigData::SetStart(int itemCount, int targetIndex, std::mt19937& random) {
    const float lo = std::min(spinTime_min, spinTime_max), hi = std::max(spinTime_min, spinTime_max);
    spinTime_current = std::uniform_real_distribution<float>(lo, hi)(random);
    if (spinTime_current <= 0.f) spinTime_current = 0.01f;
    // The distribution includes both ends while rotationCount_max is exclusive, so 7 and 10 give 7
    // to 9 turns; std::max keeps the range valid when the two bounds are equal.
    const int turnsHi = std::max(rotationCount_min, rotationCount_max - 1);
    const int turns = std::uniform_int_distribution<int>(rotationCount_min, turnsHi)(random);
    // Slice 2 of 8 with 7 turns gives 90 + 2520 = 2610 degrees; without items only the whole turns
    // remain, which avoids dividing by zero.
    angleSpin_current = itemCount > 0 ? 360.f * targetIndex / itemCount + 360.f * turns : 360.f * turns;
    spinTime_start = engine::Time::time();
    engine::Log::Info(">>> Lucky Wheel start info.  targetAngle: " + std::to_string(angleSpin_current) +
                      " targetTime: " + std::to_string(spinTime_current));
}

float LuckyWheel_RemoteConfigData::TimePercent() const {
    // Before the first SetStart the duration is 0, so the wheel counts as stopped, at angle 0.
    if (spinTime_current <= 0.f) return 1.f;
    return static_cast<float>((engine::Time::time() - spinTime_start) / spinTime_current);
}

float LuckyWheel_RemoteConfigData::Angle_controller() const {
    return moveCurve(TimePercent()) * angleSpin_current;
}

}  // namespace tilefall
