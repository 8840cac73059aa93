#pragma once
// Shows `content` on the game screen exactly while the level-end screen's next button is active.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace tilefall {

class VirtualNextBtn : public engine::Component {
  public:
    engine::Ref<engine::GameObject> nextLevelBtn;
    engine::Ref<engine::GameObject> content;

    void Update() override;
};

}  // namespace tilefall
