#pragma once
// A picture (by sprite name; empty draws a plain rectangle of the colour), optionally filled
// partially (progress bars, radial timers).
#include <string>

#include "engine/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name);
    ImageType type() const { return type_; }
    void SetType(ImageType t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    // 0..1, used when the type is Filled.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool keep);
    // Rounded corners (canvas units) for plain rectangles; 0 is square.
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius);

  private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.f;
    int fillOrigin_ = 0;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0.f;
};

}  // namespace engine
