#pragma once
// Plays one sound item when its object becomes active (isOnEnabale) or when asked.
#include "engine/Component.h"
#include "shell/ItemEnum.h"

namespace tilefall {

class AudioAction : public engine::Component {
  public:
    ItemEnum actionName = ItemEnum::sound_click;
    bool isOnEnabale = false;

    void OnEnable() override;
    void Audio_playItem();
};

}  // namespace tilefall
