#pragma once
// Fades the previous background out over the new one (0.3 s), then destroys it.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace tilefall {

class BackgroundFadeController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> oldBackground;
    double fadeTime_start = 0.0;
    static constexpr float fadeTime_duration = 0.3f;

    // Starts fading `background` out; one still fading is destroyed at once.
    void Fade(engine::GameObject* background);
    bool isFading() const { return static_cast<bool>(oldBackground); }

    void Update() override;

  private:
    static void SetOpacity(engine::GameObject& background, float alpha);
};

}  // namespace tilefall
