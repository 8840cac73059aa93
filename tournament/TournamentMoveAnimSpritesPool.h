#pragma once
// The flying stars of the tournament counter, handed out in turn (a star still flying is reused
// when more fly at once than the pool holds).
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace tilefall {

class TournamentMoveAnimSpritesPool : public engine::Component {
  public:
    std::vector<engine::GameObject*> sprites;
    int index = 0;

    engine::GameObject* getOneItem();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tilefall
