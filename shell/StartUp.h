#pragma once
// Hands the player's extra information to the analytics start events once the main scene starts.
#include <functional>
#include <string>

#include "engine/Component.h"

namespace tilefall {

class StartUp : public engine::Component {
  public:
    // The player's extra information ("_RAC." and the coin balance), from the player record.
    std::function<std::string()> playerInfo;
    // The analytics segments' start events.
    std::function<void(const std::string&)> startEvents;

    void Start() override;
};

}  // namespace tilefall
