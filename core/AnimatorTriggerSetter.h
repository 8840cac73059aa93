#pragma once
// Fires an animation trigger when its event is raised, and once on becoming active when
// startOnEnable is set.
#include <string>

#include "core/GameEvent.h"
#include "engine/Animator.h"
#include "engine/Component.h"

namespace tilefall {

class AnimatorTriggerSetter : public engine::Component {
  public:
    // Optional.
    GameEvent* gameEvent = nullptr;
    engine::Animator* animator = nullptr;
    std::string TriggerName;
    bool startOnEnable = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnEventRaised(const EventArgs& parameters);
};

}  // namespace tilefall
