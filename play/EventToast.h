#pragma once
// Shows one kind of message toast each time an event is raised (the board's own reshuffle, for
// example), while it is active.
#include "core/GameEvent.h"
#include "engine/Component.h"
#include "play/ToastEnum.h"

namespace tilefall {

class Toast;

class EventToast : public engine::Component {
  public:
    // Set when the scene is built.
    GameEvent* gameEvent = nullptr;
    Toast* toast = nullptr;
    ToastEnum kind = ToastEnum::shopDone;

    void OnEnable() override;
    void OnDisable() override;
    void OnEvent();
};

}  // namespace tilefall
