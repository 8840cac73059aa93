#pragma once
// The monotonic system clock.
#include "engine/Clock.h"

namespace engine {

class SystemClock final : public Clock {
  public:
    double Now() const override;
};

}  // namespace engine
