#pragma once
// Fills the pools of the board's pieces when the main scene starts (pools live in the active
// scene), so that the first level takes its tiles, words and flying letters ready-made.
#include <vector>

#include "engine/Component.h"

namespace tilefall {

class PoolTemplate;

class PoolWarmer : public engine::Component {
  public:
    std::vector<const PoolTemplate*> templates;

    void Start() override;
};

}  // namespace tilefall
