#pragma once
#include <memory>

#include "engine/AudioClip.h"
#include "shell/ItemEnum.h"

namespace tilefall {

// One sound effect of the audio service.
struct AudioItemClass {
    ItemEnum condition = ItemEnum::sound_click;
    std::shared_ptr<const engine::AudioClip> sound;
};

}  // namespace tilefall
