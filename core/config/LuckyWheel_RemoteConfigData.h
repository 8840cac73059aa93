#pragma once
// The LuckyWheel configuration group.
#include "core/config/LuckyWheel_Remote.h"
#include "core/config/RemoteConfigData.h"

namespace tilefall {

class LuckyWheel_RemoteConfigData : public RemoteConfigData<LuckyWheel_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // Spin timing of the wheel, set on the asset and never fetched.
    float spinTime_min = 3;
    float spinTime_max = 5;
    int rotationCount_min = 7;
    // Exclusive bound of whole turns.
    int rotationCount_max = 10;
    float spinTime_current = 0;

    // Plain reads of the current values.
    bool secondSpinAvailable() const { return data().secondSpinAvailable; }
    const std::vector<WheelItemClass>& itemList() const { return data().itemList; }
};

}  // namespace tilefall
