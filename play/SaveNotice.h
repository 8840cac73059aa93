#pragma once
// Tells the player, through the message toast, that progress cannot be saved while the
// preferences store's writes fail (a full disk, no permission), and takes the notice away once
// they work again. It also lets the store retry now and then, so that it recovers while the
// player only looks.
#include "engine/Component.h"

namespace tilefall {

class Toast;

class SaveNotice : public engine::Component {
  public:
    Toast* toast = nullptr;  // set when the scene is wired
    bool showing = false;

    void Update() override;
};

}  // namespace tilefall
