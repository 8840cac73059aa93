#pragma once
// Gives the stack board its shadow strip once the scene is the active one (pools live there).
#include "engine/Component.h"

namespace tilefall {

class PoolTemplate;

class StackShadowBinder : public engine::Component {
  public:
    const PoolTemplate* shadowTemplate = nullptr;
    void Start() override;
};

}  // namespace tilefall
