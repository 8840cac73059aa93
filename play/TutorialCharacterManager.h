#pragma once
// The tutorial character beside a pop-up's text: shown exactly when the gameplay configuration
// asks for it.
#include "engine/Component.h"

namespace tilefall {

class Gameplay_RemoteConfigData;

class TutorialCharacterManager : public engine::Component {
  public:
    const Gameplay_RemoteConfigData* gameplayRemote = nullptr;

    void Start() override;
};

}  // namespace tilefall
