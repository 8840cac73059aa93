#pragma once
// The start-up screen's progress bar: fills from 0 to 0.65 over the first two seconds of game
// time, at the engine's fixed rate. Stands in until the game's loading manager drives the bar.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace tilefall {

class LoadingBar : public engine::Component {
  public:
    static constexpr float kStageFill = 0.65f;
    static constexpr float kStageSeconds = 2.f;

    engine::Image* progressBar = nullptr;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    double time_start = 0.0;
};

}  // namespace tilefall
