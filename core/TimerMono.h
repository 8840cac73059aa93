#pragma once
// Runs its callbacks every `period` seconds of game time, the first time `delay` seconds after it
// becomes active. A long frame fires once; later frames catch up one firing each.
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace tilefall {

class TimerMono : public engine::Component {
  public:
    float delay = 0.f;
    float period = 1.f;
    std::vector<std::function<void()>> action;
    double nextActionTime = 0.0;

    void OnEnable() override;
    void Update() override;
};

}  // namespace tilefall
