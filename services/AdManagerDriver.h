#pragma once
// The main scene's hold on the game's AdManager, which outlives the scene: starts it when the
// scene starts and runs its frame (the interstitial spacing and the networks' timers).
#include "engine/Component.h"

namespace tilefall {

class AdManager;

class AdManagerDriver : public engine::Component {
  public:
    AdManager* adManager_script = nullptr;

    void Start() override;
    void Update() override;
};

}  // namespace tilefall
