#pragma once
// Shows or hides one play-screen button (its parent object) by the level reached: the three
// hints from their tutorial levels on, the words pot from level 2 or once its tutorial unlocked
// it, the sharing button by configuration or on the level during which its event came.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "play/HelpEnum.h"

namespace tilefall {

class HelpButtonManager;

class HelpButtonEnable : public engine::Component {
  public:
    // ---- set when the scene is built ----
    engine::Ref<HelpButtonManager> helpButtonManager_script;
    bool isHelpBtn = true;
    HelpEnum helpConditon = HelpEnum::shuffle;
    // Fades the button in (activating it and its parent); without one they are just activated.
    std::function<void()> fadeIn;

    // ---- state ----
    int EventRecieved_levelNum = 0;

    void SetEnable();
    void SetEnable_wordsPotEvent(bool unused);
    void SetEnable_instagramStoryEvent(bool unused);
    // Whether SetEnable would show the button now.
    bool ShouldShow() const;

    void OnEnable() override;

  private:
    engine::GameObject* Holder() const;
    void FadeIn();
};

}  // namespace tilefall
