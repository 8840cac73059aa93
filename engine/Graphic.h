#pragma once
// Base of the drawable components (Image, Text): a colour, and whether the pointer can hit it.
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { SetColor(color_.WithAlpha(a)); }

    // Hit by the pointer (the top-most hit receives pointer events).
    bool raycastTarget = true;

  private:
    Color color_{};
};

}  // namespace engine
