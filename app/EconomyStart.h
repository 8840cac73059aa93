#pragma once
// Runs the start-up checks of the hints and the backgrounds once the main scene starts (after
// the start manager made the last level current).
#include "engine/Component.h"
#include "play/HelpButtonManager.h"
#include "shell/BackgroundManager.h"

namespace tilefall {

class EconomyStart : public engine::Component {
  public:
    HelpButtonManager* hints = nullptr;
    BackgroundManager* backgrounds = nullptr;
    void Start() override {
        if (hints) hints->FirstTimeCheck();
        if (backgrounds) backgrounds->FirstTimeCheck();
    }
};

}  // namespace tilefall
