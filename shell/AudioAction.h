#pragma once
// Plays one sound item when its object becomes active (isOnEnabale) or when asked.
#include "engine/Component.h"
#include "shell/ItemEnum.h"

namespace tilefall {

class AudioServiceSlot;

class AudioAction : public engine::Component {
  public:
    ItemEnum actionName = ItemEnum::sound_click;
    // The item plays on the live audio service.
    const AudioServiceSlot* audio = nullptr;
    bool isOnEnabale = false;

    void OnEnable() override;
    void Audio_playItem();
};

}  // namespace tilefall
