#pragma once
// Fades one bar button in and out and runs its colour changes. Lives on a child of the button; the
// button's object carries the opacity group and the image. The controller's own object is made
// inactive when it is idle, so an idle button costs nothing per step.
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

namespace tilefall {

class ButtonController : public engine::Component {
  public:
    // Set when the scene is built.
    engine::Ref<engine::CanvasGroup> parentCanvas;
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<engine::Image> otherBasicImage;
    bool isBackgroundButton = false;

    float alphaTime_duration_on = 0.5f;
    float alphaTime_duration_off = 0.2f;
    float colorTime_duration = 1.5f;

    // Fade and colour state.
    bool isOn = false;
    float alphaTime_start = 0;
    float alphaTime_duration = 0.5f;
    bool isColor = false;
    engine::Color currentColor;
    engine::Color nextColor;
    float colorTime_start = 0;
    engine::Ref<engine::Image> basicImage;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void AlphaRestart(bool on);
    void ColorStart(engine::Color color);
    void ColorRestart(engine::Color color);
    void BlinkAlpha(float alpha);

    // The button is fully shown (active and more than 0.95 opaque).
    bool IsShown() const;

  private:
    void SetIdle();
    // The image that takes the colours: `otherBasicImage`, else the button's own.
    void FindBasicImage();
    void StepColor(float now);
    bool started_ = false;
};

}  // namespace tilefall
