#pragma once
// One row of three background slots in the background menu. Rows that scroll far out of view
// ask the manager to move them to the other end of the list.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace tilefall {

class BackgroundManager;
class SingleBackground;

class BackgroundPack : public engine::Component {
  public:
    std::vector<engine::Ref<SingleBackground>> singBackground_list;
    int packIndex = 0;
    // Distance from the middle of the view, in canvas units, beyond which the row is recycled.
    float heightMax = 1400.f;
    engine::Ref<BackgroundManager> backgroundManager_script;

    void FixedUpdate() override;
};

}  // namespace tilefall
