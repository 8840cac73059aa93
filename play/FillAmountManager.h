#pragma once
// Runs the pot button's circular gauge from one fill to another in half a second, then tells the
// pot's menu where it ended.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace tilefall {

class WordsPotMenu;

class FillAmountManager : public engine::Component {
  public:
    static constexpr float time_duration = 0.5f;

    // ---- set when the scene is built (the menu is found on this object when unset) ----
    engine::Ref<WordsPotMenu> wordsPotMenu_script;
    engine::Ref<engine::Image> barImage;

    // ---- state ----
    double time_start = 0.0;
    float fillAmount_start = 0.f;
    float fillAmount_end = 0.f;

    void StartData(float fillStart, float fillEnd);
    // An animation is under way.
    bool running() const { return running_; }

    void Update() override;
    void OnDisable() override;

  private:
    bool running_ = false;
};

}  // namespace tilefall
