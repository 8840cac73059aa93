#pragma once
// The main menu's invite button: shown once the last level reached is at least the Invite
// group's btnLevel.
#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace tilefall {

class Invite_RemoteConfigData;
class StartManager;

class InviteBtn : public engine::Component {
  public:
    Invite_RemoteConfigData* invite_data = nullptr;
    StartManager* startManager = nullptr;
    // What shows the button (its face) and what takes its presses.
    engine::GameObject* content = nullptr;
    engine::Button* button = nullptr;

    bool Shown() const;
    void OnEnable() override;
};

}  // namespace tilefall
