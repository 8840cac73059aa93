#pragma once
// The LuckyWheel configuration group, and the spin of the wheel: its length, its total angle and
// where it stands at a moment of game time.
#include <random>

#include "core/config/LuckyWheel_Remote.h"
#include "core/config/RemoteConfigData.h"

namespace tilefall {

class LuckyWheel_RemoteConfigData : public RemoteConfigData<LuckyWheel_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // Eases out: from 0 at 0 to exactly 1 at 1 and beyond, slowing down towards the end.
    static float EaseOut(float t);

    // Maps the spin's elapsed fraction to the fraction of the total angle turned.
    float (*moveCurve)(float) = &EaseOut;
    // Spin timing of the wheel, set on the asset and never fetched.
    float spinTime_min = 3;
    float spinTime_max = 5;
    int rotationCount_min = 7;
    // Exclusive bound of whole turns.
    int rotationCount_max = 10;
    float spinTime_current = 0;

    // A spin that brings slice `targetIndex` of `itemCount` under the pointer, starting now.
    void SetStart(int itemCount, int targetIndex, std::mt19937& random);
    // The wheel's angle now (degrees, counter-clockwise), the elapsed fraction, and whether the
    // spin has ended (it then stands exactly at its total angle).
    float Angle_controller() const;
    float TimePercent() const;
    bool SpinStopped() const { return TimePercent() >= 1.f; }
    float angleSpin() const { return angleSpin_current; }

    // Plain reads of the current values.
    bool secondSpinAvailable() const { return data().secondSpinAvailable; }
    const std::vector<WheelItemClass>& itemList() const { return data().itemList; }

  private:
    double spinTime_start = 0;
    float angleSpin_current = 0;
};

}  // namespace tilefall
