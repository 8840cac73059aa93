#pragma once
// A clock that moves only when told to: Engine::Step(dt) advances it by dt.
#include "engine/Clock.h"

namespace engine {

class SimulatedClock final : public Clock {
  public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0.0;
};

}  // namespace engine
