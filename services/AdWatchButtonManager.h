#pragma once
// On a button that offers a rewarded advert: when it is pressed while no advert is ready, a
// waiting overlay covers it and the press is tried again by itself once a second as soon as an
// advert is ready; after about ten seconds without one the overlay goes away.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace tilefall {

class AdvertGate;

class AdWatchButtonManager : public engine::Component {
  public:
    static constexpr float kRetrySeconds = 1.f;
    static constexpr int kGiveUpCount = 9;

    engine::Ref<engine::GameObject> loadingMaskObject;
    AdvertGate* adManager_script = nullptr;
    engine::Ref<engine::Button> button;
    float dt = 0;
    int counter = 0;

    // Adds its own press handler after the ones wired with the scene.
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void Pressed();
    bool Waiting() const;

  private:
    void ShowMask(bool on);
};

}  // namespace tilefall
