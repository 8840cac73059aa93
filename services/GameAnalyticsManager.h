#pragma once
// Starts the second analytics sink for this build when it wakes.
#include <string>

#include "engine/Component.h"

namespace platform {
class Analytics;
}

namespace tilefall {

class GameAnalyticsManager : public engine::Component {
  public:
    platform::Analytics* analytics = nullptr;
    std::string build = "tilefall";

    void Start() override;
};

}  // namespace tilefall
