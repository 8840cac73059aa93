#pragma once
// Marks the object of a one-time tutorial call-out. When it shows it rings the control it is
// about (given, or found by its object tag when that control belongs to another screen part);
// its close button hides it.
#include <string>

#include "engine/Component.h"

namespace engine {
class RectTransform;
}

namespace tilefall {

class SubjectTutorial : public engine::Component {
  public:
    static constexpr float kRingMargin = 22.f;

    // ---- set when the scene is built ----
    engine::RectTransform* ring = nullptr;  // pivot at its lower-left corner
    engine::RectTransform* target = nullptr;
    std::string targetTag;
    // The ring's widest, centred on the control (0: as wide as the control); for a control
    // wider than what it shows, like a text box.
    float ringMaxWidth = 0.f;

    void OnEnable() override;
    void Close();

  private:
    engine::RectTransform* findTarget();
};

}  // namespace tilefall
